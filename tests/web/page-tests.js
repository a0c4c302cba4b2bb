// The drawn page played the way a player plays it, in headless chromium through the DevTools
// protocol: fingers on the screen (web/browser/page.js), the browser's Back button, new tabs.
// What the game shows is read through the page's questions (web/page-bridge.js): where a UI
// element is on the page, and console lines (`expect ...`) against the running game. Console
// lines only set a test up (the profile, the scene); what is tested is done by touch and Back.
//   node tests/web/page-tests.js TEST --build build/web --profile DIR
// TEST is one of the names below; exit status 0 when it passed.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {openPage, sleep} = require('../../web/browser/page');

// A returning player: the first visit's dialogs are behind them.
const RETURNING_PLAYER = [
  'store set Onetime 1', 'store set Tutorial 1', 'store set Privacypolicycheck 1',
  'store set isLanguageSelected 1',
];

class TestFailure extends Error {}

// The page's command line: nothing reaches past this machine (the cross-promotion's servers
// are a closed local port), then SETTINGS, each "key=value" made from the page's origin.
function withSettings(settings = () => []) {
  return (origin) => '?args=' + encodeURIComponent([
    'crosspromo.self.url=http://127.0.0.1:9/self.json',
    'crosspromo.fullscreen.url=http://127.0.0.1:9/fullscreen.json',
    ...settings(origin)].map((setting) => `--set ${setting}`).join(' '));
}

function check(condition, what) {
  if (!condition) throw new TestFailure(what);
  console.log(`ok: ${what}`);
}

// Runs console LINES in the page (one at a time); each must hold.
async function consoleLines(page, lines) {
  for (const line of lines) {
    const {status, output} = await page.evaluate(`Module.wlPage.console(${JSON.stringify(line)})`);
    if (status !== 0) throw new TestFailure(`"${line}" in the page: ${output.trim()}`);
  }
}

// Asks LINE (an `expect`) until it holds.
async function until(page, line, timeoutMs = 30000) {
  const started = Date.now();
  let last = '';
  while (Date.now() - started < timeoutMs) {
    const {status, output} = await page.evaluate(`Module.wlPage.console(${JSON.stringify(line)})`);
    if (status === 0) {
      console.log(`ok: ${line}`);
      return;
    }
    last = output.trim();
    await sleep(100);
  }
  throw new TestFailure(`"${line}" did not hold within ${timeoutMs / 1000} s: ${last}`);
}

// The number a console `print` gives.
async function number(page, expression) {
  const {status, output} = await page.evaluate(`Module.wlPage.console(${JSON.stringify('print ' + expression)})`);
  const value = Number((/ = (.*)$/m.exec(output) || [])[1]);
  if (status !== 0 || Number.isNaN(value)) throw new TestFailure(`print ${expression}: ${output.trim()}`);
  return value;
}

// Where the UI element at PATH is once it shows and has stopped moving (dialogs slide in).
async function settled(page, elementPath, timeoutMs = 20000) {
  const started = Date.now();
  let previous = null;
  let still = 0;
  while (Date.now() - started < timeoutMs) {
    const element = await page.evaluate(`Module.wlPage.element(${JSON.stringify(elementPath)})`);
    if (element.found && element.active && element.width > 0) {
      const same = previous && ['x', 'y', 'width', 'height'].every((k) => Math.abs(element[k] - previous[k]) < 0.5);
      still = same ? still + 1 : 0;
      if (still >= 3) return element;
    }
    previous = element;
    await sleep(100);
  }
  throw new TestFailure(`${elementPath} did not settle on the page within ${timeoutMs / 1000} s`);
}

// Waits until the UI element at PATH no longer shows (a panel may slide out first).
async function hidden(page, elementPath, timeoutMs = 5000) {
  const started = Date.now();
  while (Date.now() - started < timeoutMs) {
    const element = await page.evaluate(`Module.wlPage.element(${JSON.stringify(elementPath)})`);
    if (!element.found || !element.active) return;
    await sleep(100);
  }
  throw new TestFailure(`${elementPath} still shows after ${timeoutMs / 1000} s`);
}

function center(element) {
  return {x: Math.round(element.x + element.width / 2), y: Math.round(element.y + element.height / 2)};
}

async function tapElement(page, elementPath) {
  const element = await settled(page, elementPath);
  const {x, y} = center(element);
  await page.tap(x, y);
  console.log(`tapped ${elementPath} at ${x},${y}`);
}

// A key the game does not use: the first input, after which the page may keep a history entry.
async function firstInput(page) {
  await page.client.Input.dispatchKeyEvent({type: 'keyDown', key: 'a', code: 'KeyA', text: 'a'});
  await page.client.Input.dispatchKeyEvent({type: 'keyUp', key: 'a', code: 'KeyA'});
  await sleep(100);
}

// The browser's Back button: the tab goes to the entry before the current one.
async function pressBrowserBack(page) {
  const {currentIndex, entries} = await page.client.Page.getNavigationHistory();
  if (currentIndex < 1) throw new TestFailure('no history entry to go back to');
  await page.client.Page.navigateToHistoryEntry({entryId: entries[currentIndex - 1].id});
  await sleep(100);
}

async function pageMessage(page) {
  return page.evaluate(`(m => m.style.display === 'none' ? '' : m.textContent)(document.getElementById('message'))`);
}

async function menuPage(options, lines = []) {
  const page = await openPage(options);
  await page.waitForLine('first frame drawn after');
  await consoleLines(page, [...RETURNING_PLAYER, ...lines, 'scene Splash']);
  await until(page, 'expect scene == MainMenu');
  return page;
}

const tests = {
  // Back once shows the back key's toast, twice quits; the page then says the game has ended
  // and gives Back back to the browser.
  async 'back-key-menu'(options) {
    const page = await menuPage(options);
    try {
      await settled(page, 'Canvas/TopBar/ExitBtn');
      check(!(await page.evaluate('history.state')), 'no history entry of the page\'s before the first input');
      await firstInput(page);
      check(await page.evaluate('history.state && history.state.wakeline') === 'back',
            'the page keeps a history entry for Back after the first input');
      await pressBrowserBack(page);
      const toast = await settled(page, 'ToastCanvas/Toast/Text');
      check(toast.text === 'Press Again to Exit', `Back shows the toast "${toast.text}"`);
      await pressBrowserBack(page);
      const started = Date.now();
      while (!(await pageMessage(page)) && Date.now() - started < 5000) await sleep(100);
      const message = await pageMessage(page);
      check(/Thanks for playing Wakeline/.test(message), `a second Back quits: "${message}"`);
      const {currentIndex, entries} = await page.client.Page.getNavigationHistory();
      check(!(await page.evaluate('history.state && history.state.wakeline')) &&
                entries[currentIndex].url.includes('wakeline.html'),
            'after the quit the page no longer holds Back (the next one leaves it)');
    } finally {
      await page.close();
    }
  },

  // The privacy policy's link opens in a new tab and the game stays; Exit and YES end it.
  async 'new-tab-and-exit-dialog'(options) {
    let address = '';
    const query = withSettings((origin) => {
      address = `${origin}/privacy-policy-page`;
      return [`privacy.policy_url=${address}`];
    });
    const page = await menuPage({...options, query}, ['store set Privacypolicycheck 0']);
    try {
      const opened = [];
      page.client.Target.targetCreated(({targetInfo}) => opened.push(targetInfo));
      page.client.Target.targetInfoChanged(({targetInfo}) => opened.push(targetInfo));
      await page.client.Target.setDiscoverTargets({discover: true});
      await tapElement(page, 'Canvas/PrivacyPolicyDialog/ReadBtn');
      const started = Date.now();
      const newTab = () => opened.some((t) => t.type === 'page' && t.url === address);
      while (!newTab() && Date.now() - started < 10000) await sleep(100);
      check(newTab(), `the privacy policy's link opened ${address} in a new tab`);
      // The player comes back to the game's tab (a tab in the background draws nothing).
      for (const target of new Set(opened.filter((t) => t.url === address).map((t) => t.targetId)))
        await page.client.Target.closeTarget({targetId: target}).catch(() => {});
      await page.client.Page.bringToFront();
      check((await page.evaluate('location.pathname')) === '/wakeline.html', 'the game\'s tab stays on the game');
      await tapElement(page, 'Canvas/PrivacyPolicyDialog/AcceptBtn');
      await until(page, 'expect store Privacypolicycheck == 1', 5000);
      await tapElement(page, 'Canvas/TopBar/ExitBtn');
      await tapElement(page, 'Canvas/ExitDialog/YesBtn');
      const quitAt = Date.now();
      while (!(await pageMessage(page)) && Date.now() - quitAt < 5000) await sleep(100);
      const message = await pageMessage(page);
      check(/Thanks for playing Wakeline/.test(message), `YES in the exit dialog ends the game: "${message}"`);
    } finally {
      await page.close();
    }
  },

  // Cross-promotion downloads that fail say why, as on the desktop: a descriptor that is no
  // JSON (refused by a catch inside the game, which on this toolchain needs the unwinder that
  // install-web-deps builds) and an address nothing answers at.
  async 'cross-promo-errors'(options) {
    const query = withSettings((origin) => [`crosspromo.self.url=${origin}/broken-descriptor.json`]);
    const page = await menuPage({...options, query, files: {'/broken-descriptor.json': '{"Version": 3, "AppsList-Android": ['}});
    try {
      await page.waitForLine('SelfCrossPromo: Error parsing downloaded descriptor file', 15000);
      check(page.lines.some((line) => line.includes('SelfCrossPromo: Json parse error')),
            'a descriptor that is no JSON is refused as such');
      const unreachable = await page.waitForLine('SelfCrossPromo: WWW error: ', 15000);
      check(/the browser could not fetch it/.test(unreachable), `an address nothing answers at: "${unreachable}"`);
      const unknown = page.lines.filter((line) => line.includes('unknown failure'));
      check(unknown.length === 0, `no failure without its reason${unknown.length ? ': ' + unknown[0] : ''}`);
    } finally {
      await page.close();
    }
  },

  // A player's browser (one no test drives) takes no page parameters: a link cannot run a
  // script against the profile the page keeps.
  async 'link-parameters-refused'(options) {
    const page = await openPage({
      ...options, query: '?args=--headless&script=' + encodeURIComponent('store set coins 4321'),
      beforeNavigate: (client) => client.Page.addScriptToEvaluateOnNewDocument(
          {source: "Object.defineProperty(navigator, 'webdriver', {get: () => false})"}),
    });
    try {
      await page.waitForLine('the page parameters args and script are taken only in a test-driven browser');
      await page.waitForLine('first frame drawn after');
      console.log('ok: the page ignored them and plays, drawn');
      await until(page, 'expect store coins != 4321', 2000);
    } finally {
      await page.close();
    }
  },

  // A fuel pack bought with two taps on the drawn menu is still there when the page is opened
  // again.
  async 'tap-purchase-kept'(options) {
    let page = await menuPage(options, ['store set coins 600', 'store set Fuel 0']);
    try {
      await tapElement(page, 'Canvas/TopBar/BuyFuelBtn');
      await tapElement(page, 'Canvas/FuelPanel/Packs/FuelPack0/BuyBtn');
      await until(page, 'expect store Fuel == 5', 5000);
      await until(page, 'expect store coins == 100', 1000);
    } finally {
      await page.close();
    }
    page = await openPage(options);
    try {
      await page.waitForLine('first frame drawn after');
      await until(page, 'expect store Fuel == 5', 1000);
      await until(page, 'expect store coins == 100', 1000);
    } finally {
      await page.close();
    }
  },

  // The pedals by touch: a finger held on NITRO keeps the nitro on without any further event; a
  // second finger taps SHIFT meanwhile and the nitro stays on; Back pauses and resumes the race.
  async 'race-touch'(options) {
    const page = await openPage(options);
    try {
      await page.waitForLine('first frame drawn after');
      await consoleLines(page, [
        ...RETURNING_PLAYER, 'store set RaceMode 0', 'store set seasonSelected 1',
        'store set RewardIfWin 1000', 'store set AIBoatSpeed 195', 'scene GamePlay']);
      await until(page, 'expect field Canvas/HUD/ControlsScreen:CanvasGroup.interactable == true', 30000);
      const nitroButton = center(await settled(page, 'Canvas/HUD/ControlsScreen/NosBtn'));
      const shiftButton = center(await settled(page, 'Canvas/HUD/ControlsScreen/GearShiftBtn'));
      const nitro = '_GameManager.PlayerBoat[0]:VehicleController.nitroAmount';
      const pedal = 'Canvas/HUD/ControlsScreen/NosBtn:PedalButton.pressed';
      const fullTank = await number(page, `field ${nitro}`);
      const nitroFinger = {...nitroButton, id: 1};
      const shiftFinger = {...shiftButton, id: 2};
      await page.touch('touchStart', [nitroFinger]);
      await until(page, `expect field ${pedal} == true`, 2000);
      await sleep(300);
      const afterHold = await number(page, `field ${nitro}`);
      check(afterHold < fullTank, `a held finger burns nitro (${fullTank} -> ${afterHold})`);
      await sleep(300);
      const heldLonger = await number(page, `field ${nitro}`);
      check(heldLonger < afterHold, `with no touch event since, it burns on (${afterHold} -> ${heldLonger})`);
      const shifts = await number(page, 'field _UIManager.gearquantitycheck');
      // The protocol's touchStart takes every finger down at the moment, its touchEnd the ones
      // lifted: the second finger goes down beside the first, then up alone.
      await page.touch('touchStart', [nitroFinger, shiftFinger]);
      await sleep(100);
      await page.touch('touchEnd', [shiftFinger]);
      await until(page, `expect field _UIManager.gearquantitycheck == ${shifts + 1}`, 2000);
      await consoleLines(page, [`expect field ${pedal} == true`]);
      const afterShift = await number(page, `field ${nitro}`);
      await sleep(200);
      const stillHeld = await number(page, `field ${nitro}`);
      check(stillHeld < afterShift, `a second finger shifted and the nitro stayed on (${afterShift} -> ${stillHeld})`);
      await page.touch('touchEnd', []);
      await until(page, `expect field ${pedal} == false`, 2000);
      await firstInput(page);
      await pressBrowserBack(page);
      await until(page, 'expect timescale == 0', 2000);
      await settled(page, 'Canvas/HUD/PausePanel/ResumeBtn');
      console.log('ok: Back opened the pause panel');
      await pressBrowserBack(page);
      await until(page, 'expect timescale > 0', 2000);
      await hidden(page, 'Canvas/HUD/PausePanel');
      console.log('ok: a second Back closed the pause panel and the race goes on');
    } finally {
      await page.close();
    }
  },
};

async function main() {
  const [name, ...rest] = process.argv.slice(2);
  const options = {build: 'build/web', query: withSettings()};
  for (let i = 0; i < rest.length; i += 2) {
    if (rest[i] === '--build') options.build = rest[i + 1];
    else if (rest[i] === '--profile') options.profile = rest[i + 1];
    else throw new Error(`unknown option ${rest[i]}`);
  }
  if (!tests[name]) throw new Error(`usage: page-tests.js TEST [--build DIR] [--profile DIR]; TEST: ${Object.keys(tests).join(', ')}`);
  // Every test starts from an empty profile of its own unless given one.
  const ownProfile = !options.profile;
  if (ownProfile) options.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wakeline-page-test-'));
  try {
    await tests[name](options);
  } finally {
    if (ownProfile) fs.rmSync(options.profile, {recursive: true, force: true, maxRetries: 5});
  }
}

main().then(() => process.exit(0), (error) => {
  console.error(error instanceof TestFailure ? `FAILED: ${error.message}` : `error: ${error.stack || error.message}`);
  process.exit(1);
});
