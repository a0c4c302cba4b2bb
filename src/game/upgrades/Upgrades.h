#pragma once

#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "game/menu/PressGuard.h"
#include "game/menu/UpgradeWorkshop.h"
#include "game/upgrades/BoatUpgrades.h"
#include "game/upgrades/UpgradeCatalogue.h"

namespace wl {

class Registry;
class Slider;
class Text;
class UISoundEffect;

// `_Upgrades`, the upgrade workshop of the boat in use ("WeaponNo"): four category tabs, a
// level browser (arrows and one mark per level), the viewed level's part, preview texts of
// what the level does to the category's stats (upgrade texts, or downgrade texts below the
// fitted level), a buy button with the level's price and a fit button ("Fit" / "Fitted").
// The catalogue is assets/data/upgrades.json and the stock stats boatStats.json, read when the
// component is created; the price and stock-stat fields show what was read. The rules are
// BoatUpgrades'; this class shows them. It provides itself as the menu's UpgradeWorkshop.
class Upgrades : public Component, public UpgradeWorkshop {
public:
    Text* PowerTxt = nullptr;
    Text* WeightTxt = nullptr;
    Text* OverAllTxt = nullptr;
    Text* TractionTxt = nullptr;
    Text* GearBoxTxt = nullptr;
    GameObject* LeftBtn = nullptr;
    GameObject* RightBtn = nullptr;
    GameObject* Fitedbtn = nullptr;  // child 0: the label
    GameObject* BuyBtn = nullptr;    // child 2: the price
    Text* PowerUptxt = nullptr;
    Text* WeightUptxt = nullptr;
    Text* OverAllUptxt = nullptr;
    Text* TractionUptxt = nullptr;
    Text* GearBoxUptxt = nullptr;
    Text* PowerDowntxt = nullptr;
    Text* WeightDowntxt = nullptr;
    Text* OverAllDowntxt = nullptr;
    Text* TractionDowntxt = nullptr;
    Text* GearBoxDowntxt = nullptr;
    std::vector<GameObject*> Radioimg;  // one mark per level
    // Bars beside the five stat texts (power, weight, overall, traction, gearbox), showing the
    // same values; their fill plays when the workshop opens.
    std::vector<Slider*> StatBars;
    UISoundEffect* MenuSounds = nullptr;  // plays the upgrade-bought sound when a level is sold
    std::vector<int> EnginePrice;
    std::vector<int> NitroPrice;
    std::vector<int> PropellerPrice;
    std::vector<int> GearboxPrice;
    std::vector<GameObject*> EngineObj;  // the level models, five per category
    std::vector<GameObject*> NitroObj;
    std::vector<GameObject*> PropellerObj;
    std::vector<GameObject*> GearBoxObj;
    int LeftRightCounter = 0;  // the viewed level
    std::vector<int> PowerSV;  // stock stats of the 25 boats
    std::vector<int> WeightSV;
    std::vector<int> OverAllSV;
    std::vector<int> TractionSV;
    std::vector<int> GearBoxSV;
    int UpdateObjIndex = 0;  // the open category
    int upgradeprice = 0;
    int upgradedPowerSV = 0;
    int upgradedWeightSV = 0;
    int upgradedOverAllSV = 0;
    int upgradedTractionSV = 0;
    int upgradedGearBoxSV = 0;
    int RightCheckOff = 0;  // the browse limit: the owned count when the category opened

    static void describe(Registry& registry);
    static Upgrades* instance(const Engine& engine);

    void awake() override;
    void onDestroy() override;

    void UpgradeObjBtnFunc(int i);
    void LeftBtnFunc();
    void RightbtnFunc();
    void BuyUpgradeBtn();
    void FitedBtnFunc();

    void showCategory(int category) override { UpgradeObjBtnFunc(category); }

private:
    void readCatalogue();
    std::optional<BoatUpgrades> boatInUse();
    std::vector<Text*> upgradeTexts() const;
    std::vector<Text*> downgradeTexts() const;
    std::vector<GameObject*>* levelModels(int category);
    void updateObjoff();
    void DownTxtimgOff();
    void UpgradeTxtimgOff();
    void RadioOff();
    void showStats(const BoatUpgrades& boat);
    void showLevel(int category, int level);
    void showCategoryTexts(const std::vector<Text*>& texts, int category, bool shown);
    void preview(const BoatUpgrades& boat, const std::vector<Text*>& texts);
    void showBuyOrFit(bool owned);
    void showPrice();
    // Writes the fit label; true when it reads "Fitted".
    bool label(const BoatUpgrades& boat);
    void downgradeCheck(const BoatUpgrades& boat);
    void refreshMenuStats();

    std::optional<UpgradeCatalogue> catalogue_;
    PressGuard buyPress_;
};

}  // namespace wl
