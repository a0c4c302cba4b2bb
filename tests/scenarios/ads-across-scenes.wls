# The ad controller outlives the scenes: the race shows its top-left banner, pausing asks for an
# interstitial, and MENU from the pause panel hides the banner and asks for the next one, which
# comes up over the loading screen; once it is closed the tap leads on to the menu. The rotation
# counter and the play time carry on in the menu, whose own copy of the controller removes
# itself.
remote AdsAmount 3
ads admob banner ready
store set Onetime 1
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
store set Fuel 4
store set seasonSelected 1
scene GamePlay
run 14
expect ads banner == "top-left shown"
ads clear
press Canvas/HUD/ControlsScreen/PauseBtn
expect ads asked == "admob:interstitial applovin:interstitial ironsource:interstitial"
expect field AdsLoader.InterstitialCounter == 1
ads ironsource interstitial ready
ads clear
press Canvas/HUD/PausePanel/MenuBtn
expect ads banner == "top-left hidden"
expect ads asked == "applovin:interstitial ironsource:interstitial"
expect field AdsLoader.InterstitialCounter == 2
expect field AdsLoader.TotalGamePlayTime > 20
expect shown _UIManager.Loading == true
frames 1
expect shown AdOverlayView.interstitial == true
run 3.1
press AdsManager/AdCanvas/Interstitial/CloseBtn
frames 2
expect shown AdOverlayView.interstitial == false
expect log contains "FilesAdsManager --> Callback: InterstitialAdClosedEvent()"
press Canvas/HUD/Loading/LoadButton
frames 2
expect scene == MainMenu
expect field AdsLoader.InterstitialCounter == 2
expect field AdsLoader.TotalGamePlayTime > 20
# the next placement goes on from the third slot, whichever scene asks
ads clear
call AdsLoader.MainMenu_Ads
expect ads asked == "ironsource:interstitial admob:interstitial applovin:interstitial"
expect field AdsLoader.InterstitialCounter == 0
