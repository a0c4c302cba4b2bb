# Test ads in the window: the top-left banner over a race, an interstitial over the pause panel
# once its close control is up, and a rewarded video from the menu halfway through. Paths are
# relative to the working directory.
remote AdsAmount 1
ads admob banner ready
ads admob interstitial ready
store set Tutorial 1
store set Fuel 4
store set RaceMode 0
store set seasonSelected 1
store set RewardIfWin 1000
store set AIBoatSpeed 195
scene GamePlay
run 16
expect ads banner == "top-left shown"
screenshot ads-banner.png
press Canvas/HUD/ControlsScreen/PauseBtn
expect ads asked == "admob:interstitial"
run 3.2
expect shown AdOverlayView.interstitialClose == true
screenshot ads-interstitial.png
press AdsManager/AdCanvas/Interstitial/CloseBtn
frames 2
expect shown AdOverlayView.interstitial == false
call AdsLoader.HideBanner
store set Onetime 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
store set coins 1000
scene MainMenu
run 1.2
ads admob rewarded ready
press Canvas/MainScreen/FreeCashBtn
run 3
expect shown AdOverlayView.rewardedSkip == true
screenshot ads-rewarded.png
run 3.1
expect shown AdOverlayView.rewardedClose == true
press AdsManager/AdCanvas/Rewarded/CloseBtn
frames 2
expect store coins == 3000
