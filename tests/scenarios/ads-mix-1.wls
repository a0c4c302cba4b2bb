# "AdsAmount" 1 (AdMob only): with every network empty each placement walks its whole chain
# in the order of its rotation slot, the shared counters move whatever the placement, and a
# chain that finds nothing says "No Ads Available"; one that meets a ready ad stops there.
store set Tutorial 1
store set Fuel 4
store set seasonSelected 1
remote AdsAmount 1
ads admob banner ready
scene GamePlay
frames 2
# the race asked for the top-left banner when it started
expect ads banner == "top-left shown"
ads clear
log clear
call AdsLoader.MainMenu_Ads
expect ads asked == "admob:interstitial"
expect log contains "No Ads Available"
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.PauseMenuAds
expect ads asked == "admob:interstitial"
expect log contains "No Ads Available"
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.Pause_HomeAds
expect ads asked == "admob:interstitial"
expect log contains "No Ads Available"
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.GameOver_HomeAds
expect ads asked == "admob:interstitial"
expect log contains "No Ads Available"
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.GameOver_NextAds
expect ads asked == "admob:interstitial"
expect log contains "No Ads Available"
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.MainMenu_Ads
expect ads asked == "admob:interstitial"
expect log contains "No Ads Available"
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.Pause_RestartAds
expect ads asked == "admob:rewarded"
expect log contains "No Ads Available"
expect field AdsLoader.FilteredRewardedAdCounter == 0
ads clear
log clear
call AdsLoader.GameOver_RestartAds
expect ads asked == "admob:rewarded"
expect log contains "No Ads Available"
expect field AdsLoader.FilteredRewardedAdCounter == 0
ads clear
log clear
call AdsLoader.Pause_RestartAds
expect ads asked == "admob:rewarded"
expect log contains "No Ads Available"
expect field AdsLoader.FilteredRewardedAdCounter == 0
ads clear
log clear
call AdsLoader.GameOver_RestartAds
expect ads asked == "admob:rewarded"
expect log contains "No Ads Available"
expect field AdsLoader.FilteredRewardedAdCounter == 0
ads clear
log clear
call AdsLoader.Pause_RestartAds
expect ads asked == "admob:rewarded"
expect log contains "No Ads Available"
expect field AdsLoader.FilteredRewardedAdCounter == 0
# a ready ad at the end of the next chain ends it there, and is shown
ads admob interstitial ready
ads clear
log clear
call AdsLoader.GameOver_HomeAds
expect ads asked == "admob:interstitial"
frames 1
ads close
frames 1
# banners follow the placements; hiding leaves the banner where it was
call AdsLoader.ShowBanner_BottomRight
expect ads banner == "bottom-right shown"
call AdsLoader.HideBanner
expect ads banner == "bottom-right hidden"
call AdsLoader.DestroyBanners
expect ads banner == ""
