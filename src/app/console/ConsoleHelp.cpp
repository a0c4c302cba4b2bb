/*
 * Returns one fixed text that tells a script writer how to drive the game from the console: the
 * commands, then the shapes of TARGET, FIELD and VALUE, then the output lines and exit statuses.
 * Nothing here reads the commands that addDeviceConsole, addServicesConsole and
 * addAnalyticsConsole register, so the text and those registrations agree only as long as both are
 * edited together. A command or value added, renamed or given other arguments there needs its line
 * changed here by hand.
 */
#include "app/console/ConsoleHelp.h"

namespace wl {

// Builds a new string from the literal at each call and uses no other state, so it can be called
// before a game or a console exists.
std::string consoleHelp() {
    // In a raw string, quotes, backslashes and line breaks reach the reader exactly as typed, so
    // the column layout here is the layout printed. The text starts right after the opening
    // parenthesis, which keeps a blank line off the top, and it ends with a line break. A closing
    // parenthesis directly followed by a double quote ends the literal, so that pair must not
    // occur in the text: a wording such as (default "x") would cut it short there.
    return R"(console script (one command a line, # comments, "quoted tokens" hold spaces):
  seed N                       seed the game's random source
  store clear                  delete every key (a fresh installation)
  store set KEY INT            write an integer key
  store set-str KEY TEXT       write a string key
  scene NAME                   switch to scene NAME now; every object is created and started
  run SECONDS                  advance time in frames of 1/fps s (the last frame shorter)
  frames N                     advance N frames
  fps N                        frame rate for later run/frames (default 60)
  realtime on|off              keep run/frames in step with the wall clock (default off)
  call TARGET.OP [ARG]         run an operation; ARG an int, a float, true/false or "text"
  press PATH                   click the button at PATH as a player would
  click TARGET.FIELD           the same for the button a field refers to
  set TARGET.FIELD VALUE       write a field
  expect VALUE OP LITERAL      assert; OP is == != < <= > >= contains
  print VALUE                  print "VALUE = <value>"
  log clear                    forget the log lines seen so far
  screenshot FILE              in a window only: write the current frame as PNG
  key NAME down|up|tap         a key (back, space, n, return, left, right, up, down)
  clock +DAYS | clock -DAYS    move the device clock the game sees by whole days
  net online|offline           the device's network reachability (default online)
  remote KEY INT               set a remote setting ("AdsAmount" picks the ad mix, 0 to 4)
  platform android|ios|desktop the platform the game plays (ads show on phones only)
  ads NETWORK KIND ready|empty fill or empty a network's ad (scripts start with all empty);
                               NETWORK admob|applovin|ironsource|vendor,
                               KIND interstitial|rewarded|banner
  ads finish|skip|fail|close   end the ad on show (close: finish if watched to its end)
  ads clear                    forget the show requests seen so far
  services signin ok|fail      what the next game-services sign-in attempts answer

  TARGET: a class with exactly one live component (_UIManager), or PATH:Class
  FIELD:  name, name[3], or a chain name[0]:Class.field
  VALUE:  store KEY | store-str KEY | field TARGET.FIELD | active TARGET.FIELD |
          shown TARGET.FIELD | text TARGET.FIELD | timescale | volume | scene | log |
          time | realtime | url
          (volume: the master volume, 0 to 1; url: the last address the URL opener was
          asked to open, "" if none; headless runs and scripts never start a browser)
          toast | quit | quality | net | clock | language
          (toast: the text of the last toast, "" if none; quit: true once a quit was asked;
          quality: the graphics quality level, 0 low to 2 high; net: online or offline;
          clock: the days the device clock was moved; language: the current language)
          ads asked | ads banner | platform
          (ads asked: the show requests made to the networks since `ads clear`, as
          network:kind joined by spaces; ads banner: "top-left shown" and the like for each
          banner there is, "" if none; platform: android, ios or desktop)
          services score CONSTANT | services achievement CONSTANT | analytics
          (services score: the best score posted to a leaderboard, 0 before any;
          services achievement: the steps an achievement reached, 1 for an unlocked plain one;
          CONSTANT is a game-services name such as leaderboard_top_scorer; analytics: the text
          of the last analytics event, "" if none)

  Output: FAIL lines for failed expectations, print lines, then "N passed, M failed".
  Exit status: 0 all passed, 1 an expectation failed, 2 the script could not go on.
)";
}

}  // namespace wl
