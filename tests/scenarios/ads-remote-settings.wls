# args: --set remote.settings_url=@BASE@/remote-settings.json --set platform=ios
# output: remote settings: http://127.0.0.1
# serve: fixtures/remote
# The remote settings come from the release setting's address in the background: until they
# arrive "AdsAmount" reads 0 and no ad is asked for; then the three-network mix applies. A key
# holding text reads 0 with one log line. The platform comes from --set.
expect platform == ios
store set Tutorial 1
store set Fuel 4
store set seasonSelected 1
scene GamePlay
ads clear
call AdsLoader.PauseMenuAds
expect ads asked == ""
realtime on
run 1
realtime off
ads clear
call AdsLoader.PauseMenuAds
expect ads asked == "admob:interstitial applovin:interstitial ironsource:interstitial"
expect log contains "not a 32-bit integer, read as 0: Unused"
