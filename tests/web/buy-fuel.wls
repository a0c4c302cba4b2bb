# A returning player buys a fuel pack in the menu: 5 fuel for 500 cash.
store set Onetime 1
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
store set coins 600
store set Fuel 0
scene Splash
run 3.1
expect scene == MainMenu
run 1.1
press Canvas/TopBar/BuyFuelBtn
press Canvas/FuelPanel/Packs/FuelPack0/BuyBtn
expect store Fuel == 5
expect store coins == 100
