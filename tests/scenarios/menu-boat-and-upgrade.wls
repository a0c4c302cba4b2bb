# A fresh profile (the first race behind it) in the menu: the boat store sells a second boat of
# season 1 for its price with the first purchase's 5000 on top, the boat is selected, the
# workshop sells and fits Engine level 1, and Power and OverAll rise in the workshop, the
# store's info panel and the race selection; the garage then offers only owned boats, and the
# race puts the boat on the water with 30 torque more per owned level.
store clear
store set Tutorial 1
scene MainMenu
run 0.5
press Canvas/PrivacyPolicyDialog/AcceptBtn
press Canvas/LanguagePanel/OkBtn
run 1.2
expect store coins == 10000
expect store WeaponNo == 0
expect active Menu_Manager.StoreObject[0] == true
# the store: season 1, the second boat
press Canvas/MainScreen/StoreBtn
press Canvas/BoatStore/Season/Tiles/StoreSeason1
run 2.1
expect field MainCamera:CamLerp.num == 1
expect shown Menu_Manager.Buybtn == false
press Canvas/BoatStore/Store/StoreRightbtn
expect field Menu_Manager.GunCounter == 1
expect field "Canvas/BoatStore/Store/Buybtn/Price:Text.text" == "6000"
press Canvas/BoatStore/Store/Buybtn
expect shown Menu_Manager.BuyConfirmationDialog == true
press Canvas/BoatStore/BuyConfirmationDialog/YesBtn
expect store "GunObj1 (1)" == 1
expect store coins == 9000
expect store shoppingplusComCheck == 1
expect shown Menu_Manager.Buybtn == false
expect field "Canvas/BoatStore/Store/InfoPanels/GunObj1 (1)/Stats/Power:Text.text" == "32"
# select it: the menu reloads with boat 1 on the stand
press Canvas/BoatStore/Store/SelectBtn
expect store WeaponNo == 1
run 1.2
expect scene == MainMenu
expect active Menu_Manager.StoreObject[1] == true
expect active Menu_Manager.StoreObject[0] == false
# the workshop: Engine level 1
press Canvas/MainScreen/UpgradeBtn
run 0.2
expect shown Menu_Manager.UpdgradeCam == true
expect field _Upgrades.LeftRightCounter == 1
expect text _Upgrades.PowerTxt == 32
expect text _Upgrades.PowerUptxt == 42
expect text _Upgrades.OverAllUptxt == 36
expect field "Canvas/UpgradesPanel/BuyBtn/Price:Text.text" == "2060"
press Canvas/UpgradesPanel/BuyBtn
expect store coins == 6940
expect store Engine1 == 2
expect shown _Upgrades.Fitedbtn == true
press Canvas/UpgradesPanel/Fitedbtn
expect store EngineFitindex1 == 1
expect text _Upgrades.PowerTxt == 42
expect text _Upgrades.OverAllTxt == 36
expect store PowerSV1 == 42
expect store OverAllSV1 == 36
expect field "Canvas/BoatStore/Store/InfoPanels/GunObj1 (1)/Stats/Power:Text.text" == "42"
expect field "Canvas/BoatStore/Store/InfoPanels/GunObj1 (1)/Stats/Overall:Text.text" == "36"
expect text _RaceSelection.CurrentBoatOverAllTxt == 36
press Canvas/UpgradesPanel/BackBtn
expect shown Menu_Manager.UpdgradeCam == false
# the garage offers the two owned boats of season 1, the one in use marked
press Canvas/MainScreen/GarageBtn
expect field Menu_Manager.statuscheck == 2
expect shown Menu_Manager.MyboatInfoPanel[0] == true
expect text Menu_Manager.usedPanel[1] == "USED"
expect text Menu_Manager.usedPanel[0] == "USE"
press Canvas/Garage/SeasonTabs/GarageSeason2
expect shown Menu_Manager.MySeasonLock == true
press Canvas/Garage/BackBtn
run 1.2
# the race: boat 1's 780 torque, plus 30 for each of its 5 owned levels
press Canvas/MainScreen/PlayBtn
press Canvas/Selection/RacestartPanel/RaceInfo/RaceBtn
run 2.5
press Canvas/Loading/TapToContinue
frames 2
expect scene == GamePlay
expect active _GameManager.PlayerBoat[1] == true
expect field _GameManager.upgradeapply == 5
expect field PlayerBoats/PlayerBoat1:VehicleController.engineTorque == 930
