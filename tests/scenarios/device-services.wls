# args: --scene-dir fixtures/scenes/menu
# The device services as scripts see and move them: network, clock, toasts, quit, quality and
# the language; then the daily reward paid once a date, and the menu's back key quitting on a
# second press within three seconds.
expect net == online
net offline
expect net == offline
net online
expect clock == 0
expect toast == ""
expect quit == false
expect language == English
store set Onetime 1
store set Tutorial 1
store set qualitysetting 0
store set coins 0
scene MenuServices
expect quality == 0
call DailyRewardCalendar.Claim
call DailyRewardCalendar.Claim
expect store coins == 500
clock +1
expect clock == 1
call DailyRewardCalendar.Claim
expect store coins == 1250
expect field Menu_Manager.DobuleReward == 750
clock -3
expect clock == -2
call DailyRewardCalendar.Claim
expect store coins == 1250
key back tap
frames 1
expect toast == "Press Again to Exit"
expect quit == false
run 3.1
key back tap
frames 1
expect quit == false
run 2.9
key back tap
frames 1
expect quit == true
