# Rewarded videos from the menu: free cash, free fuel and the doubled daily prize each pay
# exactly once after the video is watched to its end (whichever network shows it), and never
# after it is skipped or fails; the reward then stays pending for the next completed video.
store set Onetime 1
store set Tutorial 1
store set Privacypolicycheck 1
store set isLanguageSelected 1
store set coins 1000
store set Fuel 2
scene MainMenu
run 1.2
# free cash over AdMob (the rotation's first slot)
ads admob rewarded ready
ads clear
press Canvas/MainScreen/FreeCashBtn
expect ads asked == "admob:rewarded"
expect store RewardID == 0
expect store FreeCash == 1
expect store-str IsFreeCash == "Yes"
frames 1
ads finish
frames 2
expect store coins == 3000
expect store FreeCash == 0
# a second completed video with nothing pending pays nothing
ads admob rewarded ready
call AdsLoader.ShowAdmob_Rewarded
frames 1
ads finish
frames 2
expect store coins == 3000
# free fuel: AppLovin comes first in the next slot; skipped, then failed, then finished
ads applovin rewarded ready
press Canvas/TopBar/BuyFuelBtn
ads clear
press Canvas/FuelPanel/FreeFuelBtn
expect ads asked == "applovin:rewarded"
expect store RewardID == 1
frames 1
ads skip
frames 2
expect store Fuel == 2
expect store FreeCash == 1
ads ironsource rewarded ready
ads clear
press Canvas/FuelPanel/FreeFuelBtn
expect ads asked == "ironsource:rewarded"
frames 1
ads fail
frames 2
expect store Fuel == 2
expect store FreeCash == 1
ads vendor rewarded ready
ads clear
press Canvas/FuelPanel/FreeFuelBtn
expect ads asked == "vendor:rewarded"
frames 1
ads finish
frames 2
expect store Fuel == 5
expect store FreeCash == 0
expect text _RaceSelection.FuelTxt == 5
expect log contains "The ad was successfully shown."
press Canvas/FuelPanel/CloseBtn
# no video anywhere: the toast, and the reward waits
ads clear
press Canvas/MainScreen/FreeCashBtn
expect ads asked == "admob:rewarded applovin:rewarded ironsource:rewarded vendor:rewarded"
frames 1
expect toast == "Video Ads not available."
expect store FreeCash == 1
# the doubled daily prize: claim the day's prize, then double it by a video
press Canvas/MainScreen/DailyRewardBtn
press Canvas/CalendarPanel/ClaimBtn
run 0.2
expect shown Menu_Manager.doublRewardCollect == true
store set coins 1000
ads applovin rewarded ready
ads clear
press Canvas/RewardPanel/DoubleBtn
expect store RewardID == 2
expect ads asked == "applovin:rewarded"
frames 1
ads close
frames 2
expect store coins == 1000
expect shown Menu_Manager.doublRewardCollect == true
ads admob rewarded ready
ads clear
press Canvas/RewardPanel/DoubleBtn
frames 1
ads finish
frames 2
expect store coins == 1500
expect store FreeCash == 0
expect shown Menu_Manager.doublRewardCollect == false
# no network: no video is asked for and nothing is written
press Canvas/RewardPanel/CollectBtn
net offline
store set RewardID 7
ads clear
press Canvas/MainScreen/FreeCashBtn
expect ads asked == ""
expect store RewardID == 7
expect toast == "No Internet Connection"
