# A returning player's boats and upgrades in the window, photographed screen by screen: the
# boat store's season choice, a boat for sale, the purchase confirmation, the workshop before
# and after fitting Engine level 1, the garage and the level buttons. Paths are relative to the
# working directory.
store clear
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
store set ChampionshipLvl1 3
scene MainMenu
run 1.5
press Canvas/LanguagePanel/OkBtn
run 0.2
press Canvas/MainScreen/StoreBtn
run 0.6
screenshot store-seasons.png
press Canvas/BoatStore/Season/Tiles/StoreSeason1
run 2.2
press Canvas/BoatStore/Store/StoreRightbtn
run 0.5
expect shown Menu_Manager.Buybtn == true
screenshot store.png
press Canvas/BoatStore/Store/Buybtn
run 0.6
screenshot store-confirm.png
press Canvas/BoatStore/BuyConfirmationDialog/YesBtn
press Canvas/BoatStore/Store/SelectBtn
run 2
press Canvas/MainScreen/UpgradeBtn
run 0.6
screenshot workshop.png
press Canvas/UpgradesPanel/BuyBtn
press Canvas/UpgradesPanel/Fitedbtn
run 0.3
expect store PowerSV1 == 42
screenshot workshop-fitted.png
press Canvas/UpgradesPanel/Tabs/Tab2
run 0.3
screenshot workshop-propeller.png
press Canvas/UpgradesPanel/BackBtn
press Canvas/MainScreen/GarageBtn
run 2.2
expect shown Menu_Manager.MyboatInfoPanel[0] == true
press Canvas/Garage/MyBoatRightbtn
press Canvas/Garage/Paints/Season1/Paint3
run 0.3
screenshot garage.png
press Canvas/Garage/SeasonTabs/GarageSeason3
run 0.3
expect shown Menu_Manager.MySeasonLock == true
screenshot garage-locked.png
press Canvas/Garage/LevelsBtn
press Canvas/Levels/Panel/Grid/2
run 0.6
expect shown Menu_Manager.Levelbtnnextbtn == true
screenshot levels.png
