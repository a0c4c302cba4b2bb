// One run of the built page in Debian's chromium (headless, software WebGL), driven through the
// DevTools protocol: the local server, the browser and the tab, and what the page prints.
// capture.js and the page tests (tests/web/page-tests.js) are built on it.
//   const page = await openPage({build: 'build/web', query: '?args=...', profile: DIR});
//   await page.waitForLine('first frame drawn after');
//   ... page.client (the protocol), page.evaluate(EXPRESSION), page.tap(x, y) ...
//   await page.close();
// Whatever way the process ends (an error, a signal), the browser it started goes with it.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const CDP = require('chrome-remote-interface');
const {startServer} = require('./serve');

// The browser keeps a page's storage by its origin, port included: a kept profile is served
// from the same port every run, the one its first run was given, noted in the profile's folder
// (a fixed port would clash with a second test run on the same machine).
const PORT_FILE = 'wakeline-server-port';
function keptPort(profile) {
  try {
    return Number(fs.readFileSync(path.join(profile, PORT_FILE), 'utf8')) || 0;
  } catch (missing) {
    return 0;
  }
}

const running = new Set();  // browsers to take down if the process is ended
function killAll() {
  for (const browser of running) if (browser.exitCode === null) browser.kill('SIGKILL');
}
process.on('exit', killAll);
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(signal, () => {
    killAll();
    process.exit(128 + os.constants.signals[signal]);
  });
}

// Chromium writes the port it chose to this file once its DevTools endpoint listens.
async function devToolsPort(profile, browser) {
  const file = path.join(profile, 'DevToolsActivePort');
  for (let waited = 0; waited < 20000; waited += 100) {
    if (browser.exitCode !== null) throw new Error(`chromium exited with ${browser.exitCode}`);
    if (fs.existsSync(file)) {
      const port = Number(fs.readFileSync(file, 'utf8').split('\n')[0]);
      if (port > 0) return port;
    }
    await sleep(100);
  }
  throw new Error('chromium did not open its DevTools port within 20 s');
}

function launchChromium(executable, width, height, profile) {
  const args = [
    '--headless=new', '--no-first-run', '--no-default-browser-check', '--disable-extensions',
    '--remote-debugging-port=0', `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
    // WebGL 2 without a GPU: ANGLE over SwiftShader, chromium's software renderer.
    '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--autoplay-policy=no-user-gesture-required', 'about:blank',
  ];
  // Chromium's sandbox refuses to run as root (containers, CI).
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  const browser = spawn(executable, args, {stdio: ['ignore', 'ignore', 'pipe']});
  running.add(browser);
  browser.once('exit', () => running.delete(browser));
  return browser;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Opens the page. OPTIONS: build (the folder of wakeline.html), query ("?args=...", or a
// function of the page's origin that makes it), width and
// height (CSS pixels, default 412x915, a phone), profile (a folder that keeps the browser's
// storage from one run to the next), port (the server's, else the profile's), files (more to
// serve: {'/path': 'text'}), beforeNavigate (an async function of the protocol's client, run
// before the page is opened), quiet (do not echo the page's
// console), browser (the chromium to run).
async function openPage(options) {
  const width = options.width || 412;
  const height = options.height || 915;
  const profile = options.profile || fs.mkdtempSync(path.join(os.tmpdir(), 'wakeline-chromium-'));
  fs.mkdirSync(profile, {recursive: true});
  const port = options.port !== undefined ? options.port : keptPort(profile);
  const server = await startServer(options.build, '127.0.0.1', port, options.files);
  fs.writeFileSync(path.join(profile, PORT_FILE), String(server.address().port));
  const origin = `http://127.0.0.1:${server.address().port}`;
  fs.rmSync(path.join(profile, 'DevToolsActivePort'), {force: true});
  const browser = launchChromium(options.browser || process.env.CHROMIUM || 'chromium', width, height, profile);
  const page = {
    origin, server, browser, client: null, lines: [], failure: null, lineWaiters: [],
    devToolsPort: 0,
  };

  // The lines the page printed since it opened; one that holds TEXT, waited for.
  page.waitForLine = async (text, timeoutMs = 60000, from = 0) => {
    const started = Date.now();
    for (;;) {
      const at = page.lines.findIndex((line, i) => i >= from && line.includes(text));
      if (at >= 0) return page.lines[at];
      if (page.failure) throw new Error(`the page failed: ${page.failure}`);
      if (Date.now() - started > timeoutMs) throw new Error(`no "${text}" within ${timeoutMs / 1000} s`);
      await sleep(50);
    }
  };
  // The value of EXPRESSION in the page, a promise's awaited; an error after TIMEOUT_MS (a page
  // in a background tab draws no frames, and the game's answers wait for one).
  page.evaluate = async (expression, timeoutMs = 30000) => {
    let timer;
    const timedOut = new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`${expression}: no answer within ${timeoutMs / 1000} s`)), timeoutMs);
    });
    const evaluated = page.client.Runtime.evaluate({expression, returnByValue: true, awaitPromise: true});
    const {result, exceptionDetails} = await Promise.race([evaluated, timedOut]).finally(() => clearTimeout(timer));
    if (exceptionDetails) {
      const reason = exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text;
      throw new Error(`${expression}: ${reason}`);
    }
    return result.value;
  };
  // Fingers on the screen, POINTS [{x, y, id}] in CSS pixels: touchStart and touchMove take
  // every finger down at the moment, touchEnd the fingers lifted (none: all of them).
  page.touch = (type, touchPoints) => page.client.Input.dispatchTouchEvent({type, touchPoints});
  page.tap = async (x, y, holdMs = 120) => {
    await page.touch('touchStart', [{x, y, id: 1}]);
    await sleep(holdMs);
    await page.touch('touchEnd', []);
  };
  page.close = async () => {
    const exited = new Promise((resolve) => browser.exitCode !== null ? resolve() : browser.once('exit', resolve));
    // Closed through the protocol, chromium writes its storage (the saved profile) out first.
    if (page.client) {
      await page.client.Browser.close().catch(() => {});
      await page.client.close().catch(() => {});
    }
    await Promise.race([exited, sleep(5000)]);
    if (browser.exitCode === null) browser.kill('SIGKILL');
    await Promise.race([exited, sleep(5000)]);
    server.close();
    if (!options.profile) fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
  };

  try {
    page.devToolsPort = await devToolsPort(profile, browser);
    const target = await CDP.New({port: page.devToolsPort, url: 'about:blank'});
    const client = await CDP({port: page.devToolsPort, target});
    page.client = client;
    client.Runtime.consoleAPICalled(({args}) => {
      const text = args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' ');
      page.lines.push(text);
      if (!options.quiet) console.log(text);
    });
    client.Runtime.exceptionThrown(({exceptionDetails}) => {
      page.failure = exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text;
      console.error(`page error: ${page.failure}`);
    });
    // The browser's own messages (WebGL errors, refused requests) come through its log.
    client.Log.entryAdded(({entry}) => {
      page.lines.push(`browser ${entry.level}: ${entry.text}`);
      if (!options.quiet) console.log(`browser ${entry.level}: ${entry.text}`);
    });
    await client.Log.enable();
    await client.Runtime.enable();
    await client.Page.enable();
    await client.Emulation.setDeviceMetricsOverride({width, height, deviceScaleFactor: 1, mobile: true});
    await client.Emulation.setTouchEmulationEnabled({enabled: true, maxTouchPoints: 5});
    if (options.beforeNavigate) await options.beforeNavigate(client);
    page.navigatedAt = Date.now();
    // QUERY may be made from the page's origin (the server's port is known only now).
    const query = typeof options.query === 'function' ? options.query(origin) : options.query || '';
    await client.Page.navigate({url: `${origin}/wakeline.html${query}`});
    return page;
  } catch (error) {
    await page.close();
    throw error;
  }
}

module.exports = {openPage, sleep};
