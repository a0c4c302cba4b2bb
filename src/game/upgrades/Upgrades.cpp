/*
 * Runs the upgrade screen of the boat in use: opening a category, stepping through its levels,
 * buying and fitting. UpgradeObjBtnFunc sets UpdateObjIndex, LeftRightCounter and RightCheckOff,
 * and the other operations work from them, so a category has to be opened first. Each operation
 * gets a fresh BoatUpgrades from boatInUse, which returns nothing while there is no catalogue, and
 * then redraws through the shared steps. Only buying and fitting write to the profile.
 */
#include "game/upgrades/Upgrades.h"

#include <array>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/FirstRunValues.h"
#include "game/menu/GameDataFolder.h"
#include "game/menu/Menu_Manager.h"
#include "game/profile/Boats.h"
#include "game/profile/ProfileKeys.h"
#include "game/selection/RaceSelection.h"
#include "game/ui/DialogMove.h"
#include "game/ui/UISoundEffect.h"
#include "platform/i18n/Localisation.h"

namespace wl {

namespace {

// Positions of the text children under the fit and buy buttons. Reordering those children makes
// childText return null or a different text.
constexpr size_t kFitLabelChild = 0;
constexpr size_t kPriceTextChild = 2;

// Like the two helpers below, this accepts null, so an unassigned scene field loses only its own
// part of the display.
void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void setText(Text* text, int value) {
    if (text) text->text = std::to_string(value);
}

Text* childText(GameObject* object, size_t child) {
    if (!object || object->children().size() <= child) return nullptr;
    return object->children()[child]->getComponent<Text>();
}

}  // namespace

void Upgrades::describe(Registry& registry) {
    registry.add<Upgrades>("_Upgrades")
        .WL_FIELD(PowerTxt)
        .WL_FIELD(WeightTxt)
        .WL_FIELD(OverAllTxt)
        .WL_FIELD(TractionTxt)
        .WL_FIELD(GearBoxTxt)
        .WL_FIELD(LeftBtn)
        .WL_FIELD(RightBtn)
        .WL_FIELD(Fitedbtn)
        .WL_FIELD(BuyBtn)
        .WL_FIELD(PowerUptxt)
        .WL_FIELD(WeightUptxt)
        .WL_FIELD(OverAllUptxt)
        .WL_FIELD(TractionUptxt)
        .WL_FIELD(GearBoxUptxt)
        .WL_FIELD(PowerDowntxt)
        .WL_FIELD(WeightDowntxt)
        .WL_FIELD(OverAllDowntxt)
        .WL_FIELD(TractionDowntxt)
        .WL_FIELD(GearBoxDowntxt)
        .WL_FIELD(Radioimg)
        .WL_FIELD(StatBars)
        .WL_FIELD(MenuSounds)
        .WL_FIELD(EnginePrice)
        .WL_FIELD(NitroPrice)
        .WL_FIELD(PropellerPrice)
        .WL_FIELD(GearboxPrice)
        .WL_FIELD(EngineObj)
        .WL_FIELD(NitroObj)
        .WL_FIELD(PropellerObj)
        .WL_FIELD(GearBoxObj)
        .WL_FIELD(LeftRightCounter)
        .WL_FIELD(PowerSV)
        .WL_FIELD(WeightSV)
        .WL_FIELD(OverAllSV)
        .WL_FIELD(TractionSV)
        .WL_FIELD(GearBoxSV)
        .WL_FIELD(UpdateObjIndex)
        .WL_FIELD(upgradeprice)
        .WL_FIELD(upgradedPowerSV)
        .WL_FIELD(upgradedWeightSV)
        .WL_FIELD(upgradedOverAllSV)
        .WL_FIELD(upgradedTractionSV)
        .WL_FIELD(upgradedGearBoxSV)
        .WL_FIELD(RightCheckOff)
        .op("UpgradeObjBtnFunc", &Upgrades::UpgradeObjBtnFunc)
        .op("LeftBtnFunc", &Upgrades::LeftBtnFunc)
        .op("RightbtnFunc", &Upgrades::RightbtnFunc)
        .op("BuyUpgradeBtn", &Upgrades::BuyUpgradeBtn)
        .op("FitedBtnFunc", &Upgrades::FitedBtnFunc);
}

Upgrades* Upgrades::instance(const Engine& engine) {
    return engine.instance<Upgrades>();
}

// ---- start-up -------------------------------------------------------------------------------

void Upgrades::awake() {
    engine().registerInstance(this);
    engine().provide<UpgradeWorkshop>(this);
    readCatalogue();
}

void Upgrades::onDestroy() {
    // The service is withdrawn only while it still points here, so another workshop provided since
    // then stays registered.
    if (engine().service<UpgradeWorkshop>() == this) engine().provide<UpgradeWorkshop>(nullptr);
}

void Upgrades::readCatalogue() {
    try {
        const std::filesystem::path data = gameDataFolder(engine());
        catalogue_ = UpgradeCatalogue::read(data);
        // catalogue_ is already set when this second read runs, so a failure here also needs the
        // reset in the catch to keep the workshop closed.
        const FirstRunValues values = FirstRunValues::read(data);
        std::array<std::vector<int>*, 4> prices = {&EnginePrice, &NitroPrice, &PropellerPrice,
                                                   &GearboxPrice};
        for (size_t c = 0; c < prices.size(); ++c) *prices[c] = catalogue_->categories[c].prices;
        std::array<std::vector<int>*, 5> stock = {&PowerSV, &WeightSV, &OverAllSV, &TractionSV,
                                                  &GearBoxSV};
        // The lists are filled by push_back, so values already loaded through the registered
        // fields would stay in front and shift every boat's index.
        for (auto* list : stock) list->clear();
        for (const BoatStats& boat : values.stockStats) {
            const auto stats = boat.inKeyOrder();
            // Turns one row per boat into one list per stat, so entry 3 of each list belongs to
            // boat 3. The order of the stock array has to match that of inKeyOrder.
            for (size_t i = 0; i < stock.size(); ++i) stock[i]->push_back(stats[i]);
        }
    } catch (const std::exception& e) {
        // Without its prices the workshop sells nothing rather than something for free.
        catalogue_.reset();
        engine().log().error(std::string("_Upgrades: the workshop is closed: ") + e.what());
    }
}

// Called anew by each operation, so a boat change between two presses is picked up. The result
// refers to catalogue_ and must not be kept across a reset of it.
std::optional<BoatUpgrades> Upgrades::boatInUse() {
    if (!catalogue_) return std::nullopt;
    int boat = engine().store().getInt(profile::keys::WeaponNo);
    // A boat index from elsewhere shows the boat every player owns.
    if (boat < 0 || boat >= profile::BoatCount) boat = 0;
    return BoatUpgrades(engine().store(), *catalogue_, boat);
}

// ---- groups of objects ----------------------------------------------------------------------

std::vector<Text*> Upgrades::upgradeTexts() const {
    // This group and the next follow the order of the Stat enum and keep unset texts as null,
    // because showCategoryTexts and preview index them by stat.
    return {PowerUptxt, WeightUptxt, OverAllUptxt, TractionUptxt, GearBoxUptxt};
}

std::vector<Text*> Upgrades::downgradeTexts() const {
    return {PowerDowntxt, WeightDowntxt, OverAllDowntxt, TractionDowntxt, GearBoxDowntxt};
}

// Gives null outside 0-3. updateObjoff dereferences the result untested because it loops over
// CategoryCount, so a further category needs a case here too.
std::vector<GameObject*>* Upgrades::levelModels(int category) {
    switch (category) {
        case 0:
            return &EngineObj;
        case 1:
            return &NitroObj;
        case 2:
            return &PropellerObj;
        case 3:
            return &GearBoxObj;
        default:
            return nullptr;
    }
}

void Upgrades::updateObjoff() {
    for (int c = 0; c < UpgradeCatalogue::CategoryCount; ++c)
        for (GameObject* model : *levelModels(c)) setActive(model, false);
}

void Upgrades::DownTxtimgOff() {
    for (Text* text : downgradeTexts())
        if (text) text->gameObject().setActive(false);
}

void Upgrades::UpgradeTxtimgOff() {
    for (Text* text : upgradeTexts())
        if (text) text->gameObject().setActive(false);
}

void Upgrades::RadioOff() {
    for (GameObject* mark : Radioimg) setActive(mark, false);
}

// ---- shared steps ---------------------------------------------------------------------------

void Upgrades::showStats(const BoatUpgrades& boat) {
    const BoatUpgrades::Stats stats = boat.currentStats();
    const std::array<Text*, 5> texts = {PowerTxt, WeightTxt, OverAllTxt, TractionTxt, GearBoxTxt};
    for (size_t i = 0; i < texts.size(); ++i) setText(texts[i], stats[i]);
    // Bars are matched to stats by position; with fewer bars than stats, the remaining stats
    // appear only as numbers.
    for (size_t i = 0; i < StatBars.size() && i < stats.size(); ++i)
        if (StatBars[i]) StatBars[i]->value = static_cast<float>(stats[i]);
}

// Everything is hidden first, so at most one model and one mark stay visible. A level past the end
// of a list shows nothing from it, and a negative one becomes a huge size_t and fails the same
// test.
void Upgrades::showLevel(int category, int level) {
    updateObjoff();
    if (auto* models = levelModels(category); models && static_cast<size_t>(level) < models->size())
        setActive((*models)[static_cast<size_t>(level)], true);
    RadioOff();
    if (static_cast<size_t>(level) < Radioimg.size())
        setActive(Radioimg[static_cast<size_t>(level)], true);
}

// Touches only the stats the category changes. Texts left on by another category stay on unless
// the caller hides the whole group first, as UpgradeObjBtnFunc does.
void Upgrades::showCategoryTexts(const std::vector<Text*>& texts, int category, bool shown) {
    for (int stat = 0; stat < UpgradeCatalogue::StatCount; ++stat) {
        Text* text = texts[static_cast<size_t>(stat)];
        if (text && catalogue_ && catalogue_->changes(category, stat))
            text->gameObject().setActive(shown);
    }
}

// Writes the stats the boat would have with the level on view into the upgraded fields and the
// given texts, leaving the profile as it is. It uses catalogue_ untested, so callers must already
// hold a boat from boatInUse.
void Upgrades::preview(const BoatUpgrades& boat, const std::vector<Text*>& texts) {
    const BoatUpgrades::Stats stats = boat.statsAt(UpdateObjIndex, LeftRightCounter);
    const std::array<int*, 5> fields = {&upgradedPowerSV, &upgradedWeightSV, &upgradedOverAllSV,
                                        &upgradedTractionSV, &upgradedGearBoxSV};
    for (int stat = 0; stat < UpgradeCatalogue::StatCount; ++stat) {
        if (!catalogue_->changes(UpdateObjIndex, stat)) continue;
        const auto i = static_cast<size_t>(stat);
        *fields[i] = stats[i];
        setText(texts[i], stats[i]);
    }
}

// Keeps the two buttons exclusive: fit for an owned level, buy for one that is not.
void Upgrades::showBuyOrFit(bool owned) {
    setActive(BuyBtn, !owned);
    setActive(Fitedbtn, owned);
}

// Prices the level on view, owned or not: with a base price of 1000, level 2 shows 1060.
void Upgrades::showPrice() {
    upgradeprice = catalogue_->levelPrice(UpdateObjIndex, LeftRightCounter);
    if (Text* price = childText(BuyBtn, kPriceTextChild))
        price->text = std::to_string(upgradeprice);
}

bool Upgrades::label(const BoatUpgrades& boat) {
    // fittedLevel falls back to 0, so level 0 counts as fitted when the stored level is not an
    // owned one.
    const bool fitted = boat.fittedLevel(UpdateObjIndex) == LeftRightCounter;
    if (Text* text = childText(Fitedbtn, kFitLabelChild))
        text->text = localisedText(engine(), fitted ? "workshop.fitted" : "workshop.fit");
    return fitted;
}

// With level 3 fitted and level 1 on view, the downgrade texts replace the upgrade texts. It must
// run after the upgrade texts have been shown, because it is the step that hides them again.
void Upgrades::downgradeCheck(const BoatUpgrades& boat) {
    if (LeftRightCounter < boat.fittedLevel(UpdateObjIndex)) {
        UpgradeTxtimgOff();
        showCategoryTexts(downgradeTexts(), UpdateObjIndex, true);
        preview(boat, downgradeTexts());
    } else {
        DownTxtimgOff();
    }
}

// Repeats the new stats on the menu and the race selection, either of which may be absent.
void Upgrades::refreshMenuStats() {
    if (Menu_Manager* menu = Menu_Manager::instance(engine())) menu->showBoatStats();
    if (RaceSelection* selection = RaceSelection::instance(engine())) selection->showBoatOverall();
}

// ---- the operations -------------------------------------------------------------------------

void Upgrades::UpgradeObjBtnFunc(int i) {
    // Stored even when it is outside 0-3; the other operations test it and then do nothing.
    UpdateObjIndex = i;
    setActive(RightBtn, false);
    setActive(LeftBtn, true);
    updateObjoff();
    DownTxtimgOff();
    UpgradeTxtimgOff();
    auto boat = boatInUse();
    if (!boat) return;
    if (UpgradeCatalogue::validCategory(i)) {
        const int count = boat->ownedCount(i);
        // The count is the first level not owned, or 4 when all are, so the view opens on what is
        // for sale. With levels 0 and 1 owned it opens on level 2, and RightCheckOff keeps the
        // player from stepping beyond that.
        LeftRightCounter = RightCheckOff = count;
        showLevel(i, count);
        showBuyOrFit(boat->complete(i));
        if (count != UpgradeCatalogue::TopLevel) showCategoryTexts(upgradeTexts(), i, true);
        if (label(*boat) && i <= 1) UpgradeTxtimgOff();
        preview(*boat, upgradeTexts());
        showPrice();
    }
    if (LeftRightCounter <= 0) setActive(LeftBtn, false);
    showStats(*boat);
}

// Steps the view one level down and redraws it; nothing is bought or fitted. The right button
// comes back on because the level just left now lies to the right.
void Upgrades::LeftBtnFunc() {
    auto boat = boatInUse();
    if (!boat || !UpgradeCatalogue::validCategory(UpdateObjIndex)) return;
    if (LeftRightCounter <= 0) {
        setActive(LeftBtn, false);
        return;
    }
    LeftRightCounter -= 1;
    setActive(RightBtn, true);
    showLevel(UpdateObjIndex, LeftRightCounter);
    showCategoryTexts(upgradeTexts(), UpdateObjIndex, true);
    preview(*boat, upgradeTexts());
    showBuyOrFit(boat->owns(UpdateObjIndex, LeftRightCounter));
    showPrice();
    if (label(*boat) && UpdateObjIndex <= 1) UpgradeTxtimgOff();
    downgradeCheck(*boat);
    showStats(*boat);
    if (LeftRightCounter == 0) setActive(LeftBtn, false);
}

void Upgrades::RightbtnFunc() {
    auto boat = boatInUse();
    if (!boat || !UpgradeCatalogue::validCategory(UpdateObjIndex)) return;
    // RightCheckOff is fixed when the category is opened and a purchase does not move it, so the
    // level after a bought one is reached by opening the category again.
    if (LeftRightCounter >= RightCheckOff) return;
    LeftRightCounter += 1;
    setActive(LeftBtn, true);
    showLevel(UpdateObjIndex, LeftRightCounter);
    preview(*boat, upgradeTexts());
    // In a complete category the fit button is already showing, put there when the category was
    // opened or by the last purchase.
    if (!boat->complete(UpdateObjIndex)) showBuyOrFit(boat->owns(UpdateObjIndex, LeftRightCounter));
    showCategoryTexts(upgradeTexts(), UpdateObjIndex, true);
    showPrice();
    if (label(*boat)) UpgradeTxtimgOff();
    downgradeCheck(*boat);
    showStats(*boat);
    if (LeftRightCounter == RightCheckOff) setActive(RightBtn, false);
}

// Left and right keep the view at or below the count found on opening, so a level on view that is
// not owned is the first one for sale: the one buy() takes, at the price shown. Once bought it is
// owned, and a further press stops at the ownership test.
void Upgrades::BuyUpgradeBtn() {
    auto boat = boatInUse();
    if (!boat || !UpgradeCatalogue::validCategory(UpdateObjIndex)) return;
    // Only the level the buy button is offered on is sold, once a frame.
    if (boat->owns(UpdateObjIndex, LeftRightCounter) || !buyPress_.firstThisFrame(engine())) return;
    switch (boat->buy(UpdateObjIndex)) {
        case BoatUpgrades::Purchase::NotEnoughCash:
            if (Menu_Manager* menu = Menu_Manager::instance(engine()))
                DialogMove::open(menu->NoCash);
            return;
        case BoatUpgrades::Purchase::NothingToBuy:
            return;
        case BoatUpgrades::Purchase::Bought:
            break;
    }
    if (MenuSounds) MenuSounds->BuyUpgrade();
    // Buying does not fit the level, so the fit button takes the place of the buy button and the
    // displayed stats stay as they were.
    showBuyOrFit(true);
    label(*boat);
}

void Upgrades::FitedBtnFunc() {
    auto boat = boatInUse();
    if (!boat || !UpgradeCatalogue::validCategory(UpdateObjIndex)) return;
    // A level that is not owned is refused here, before anything on the screen changes.
    if (!boat->fit(UpdateObjIndex, LeftRightCounter)) return;
    // Opening the category again moves the view to the first level not owned and brings
    // RightCheckOff up to date with purchases: after fitting level 1 with levels 0-2 owned, level
    // 3 is on view. It can also switch the upgrade texts on, which the next line undoes.
    UpgradeObjBtnFunc(UpdateObjIndex);
    UpgradeTxtimgOff();
    // The boat object reads the store on each query, so it shows the stats fit has just written.
    showStats(*boat);
    refreshMenuStats();
}

WL_REGISTER_CLASS(Upgrades);

}  // namespace wl
