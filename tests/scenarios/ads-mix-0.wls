# "AdsAmount" 0 (no ads): with every network empty each placement walks its whole chain
# in the order of its rotation slot, the shared counters move whatever the placement, and a
# chain that finds nothing says "No Ads Available"; one that meets a ready ad stops there.
store set Tutorial 1
store set Fuel 4
store set seasonSelected 1
remote AdsAmount 0
ads admob banner ready
scene GamePlay
frames 2
# the race asked for the top-left banner when it started
expect ads banner == "bottom hidden"
ads clear
log clear
call AdsLoader.MainMenu_Ads
expect ads asked == ""
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.PauseMenuAds
expect ads asked == ""
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.Pause_HomeAds
expect ads asked == ""
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.GameOver_HomeAds
expect ads asked == ""
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.GameOver_NextAds
expect ads asked == ""
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.MainMenu_Ads
expect ads asked == ""
expect field AdsLoader.InterstitialCounter == 0
ads clear
log clear
call AdsLoader.Pause_RestartAds
expect ads asked == ""
expect field AdsLoader.FilteredRewardedAdCounter == 0
ads clear
log clear
call AdsLoader.GameOver_RestartAds
expect ads asked == ""
expect field AdsLoader.FilteredRewardedAdCounter == 0
ads clear
log clear
call AdsLoader.Pause_RestartAds
expect ads asked == ""
expect field AdsLoader.FilteredRewardedAdCounter == 0
ads clear
log clear
call AdsLoader.GameOver_RestartAds
expect ads asked == ""
expect field AdsLoader.FilteredRewardedAdCounter == 0
ads clear
log clear
call AdsLoader.Pause_RestartAds
expect ads asked == ""
expect field AdsLoader.FilteredRewardedAdCounter == 0
# no banner moves or shows, and HideBanner does nothing either; DestroyBanners still acts
call AdsLoader.ShowBanner_Center
call AdsLoader.HideBanner
expect ads banner == "bottom hidden"
# the rewarded videos the player asks for ignore the mix and rotate over all four
ads clear
call AdsLoader.RewardedAdOnly
expect ads asked == "admob:rewarded applovin:rewarded ironsource:rewarded vendor:rewarded"
expect field AdsLoader.RewardedOnlyCounter == 1
ads clear
call AdsLoader.RewardedAdOnly
expect ads asked == "applovin:rewarded ironsource:rewarded admob:rewarded vendor:rewarded"
expect field AdsLoader.RewardedOnlyCounter == 2
ads clear
call AdsLoader.RewardedAdOnly
expect ads asked == "ironsource:rewarded admob:rewarded applovin:rewarded vendor:rewarded"
expect field AdsLoader.RewardedOnlyCounter == 3
ads clear
call AdsLoader.RewardedAdOnly
expect ads asked == "vendor:rewarded ironsource:rewarded applovin:rewarded admob:rewarded"
expect field AdsLoader.RewardedOnlyCounter == 0
ads clear
call AdsLoader.RewardedAdOnly
expect ads asked == "admob:rewarded applovin:rewarded ironsource:rewarded vendor:rewarded"
expect field AdsLoader.RewardedOnlyCounter == 1
frames 1
expect toast == "Video Ads not available."
# off a phone no ad operation asks anything; DestroyBanners is the exception
platform desktop
expect platform == desktop
ads clear
call AdsLoader.RewardedAdOnly
call AdsLoader.ShowAdmob_Rewarded
expect ads asked == ""
call AdsLoader.DestroyBanners
expect ads banner == ""
