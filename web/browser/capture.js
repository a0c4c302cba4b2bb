// Loads the built page in Debian's chromium (headless, software WebGL) at a phone's size,
// prints what the game prints to the browser console, and takes screenshots through the
// DevTools protocol.
//   node capture.js --build build/web --out DIR [--size 412x915] [--query "?args=..."]
//                   [--profile DIR [--port PORT]] [--wait-for TEXT] [--fps SECONDS] [--eval EXPRESSION ...]
//                   [--tap X,Y@SECONDS ...] --shot NAME@SECONDS [--shot ...]
// A shot is taken SECONDS after the game's first frame (or after the first console line that
// holds --wait-for's text: "wakeline: exit status" for a headless run). --profile keeps the browser's storage
// (the game's saved profile) in DIR from one run to the next. --fps counts the browser's frames
// (the game draws one each) for SECONDS after the last shot and prints the rate and frame time.
// --eval prints what a JavaScript expression gives in the page, after the shots.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const CDP = require('chrome-remote-interface');
const {startServer} = require('./serve');

function parseArgs(argv) {
  const options = {size: '412x915', query: '', shots: [], waitFor: 'first frame drawn after', browser: process.env.CHROMIUM || 'chromium'};
  for (let i = 0; i < argv.length; i++) {
    const value = argv[i + 1];
    switch (argv[i]) {
      case '--build': options.build = value; i++; break;
      case '--out': options.out = value; i++; break;
      case '--size': options.size = value; i++; break;
      case '--query': options.query = value; i++; break;
      case '--profile': options.profile = value; i++; break;
      case '--port': options.port = Number(value); i++; break;
      case '--wait-for': options.waitFor = value; i++; break;
      case '--fps': options.fps = Number(value); i++; break;
      case '--eval': options.evals = (options.evals || []).concat(value); i++; break;
      case '--tap': {
        // A finger down and up at X,Y (CSS pixels) SECONDS after the first frame.
        const match = /^(\d+),(\d+)@([\d.]+)$/.exec(value || '');
        if (!match) throw new Error(`--tap X,Y@SECONDS, got ${value}`);
        options.shots.push({tap: {x: Number(match[1]), y: Number(match[2])}, seconds: Number(match[3])});
        i++;
        break;
      }
      case '--shot': {
        const [name, seconds] = (value || '').split('@');
        if (!name || !(Number(seconds) >= 0)) throw new Error(`--shot NAME@SECONDS, got ${value}`);
        options.shots.push({name, seconds: Number(seconds)});
        i++;
        break;
      }
      default: throw new Error(`unknown option ${argv[i]}`);
    }
  }
  if (!options.build || !options.out) throw new Error('--build and --out are required');
  const [width, height] = options.size.split('x').map(Number);
  if (!(width > 0 && height > 0)) throw new Error(`--size WxH, got ${options.size}`);
  Object.assign(options, {width, height});
  options.shots.sort((a, b) => a.seconds - b.seconds);
  return options;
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
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('chromium did not open its DevTools port within 20 s');
}

function launchChromium(options, profile) {
  const args = [
    '--headless=new', '--no-first-run', '--no-default-browser-check', '--disable-extensions',
    '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    `--window-size=${options.width},${options.height}`,
    // WebGL 2 without a GPU: ANGLE over SwiftShader, chromium's software renderer.
    '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--autoplay-policy=no-user-gesture-required', 'about:blank',
  ];
  // Chromium's sandbox refuses to run as root (containers, CI).
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  return spawn(options.browser, args, {stdio: ['ignore', 'ignore', 'pipe']});
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  fs.mkdirSync(options.out, {recursive: true});
  // The browser keeps a page's storage by its origin, port included: a kept profile needs the
  // same port every run.
  const port = options.port !== undefined ? options.port : options.profile ? 18380 : 0;
  const server = await startServer(options.build, '127.0.0.1', port);
  const url = `http://127.0.0.1:${server.address().port}/wakeline.html${options.query}`;
  const profile = options.profile || fs.mkdtempSync(path.join(os.tmpdir(), 'wakeline-chromium-'));
  fs.mkdirSync(profile, {recursive: true});
  fs.rmSync(path.join(profile, 'DevToolsActivePort'), {force: true});
  const browser = launchChromium(options, profile);
  let client;
  try {
    const devtools = await devToolsPort(profile, browser);
    const target = await CDP.New({port: devtools, url: 'about:blank'});
    client = await CDP({port: devtools, target});
    const {Page, Runtime, Emulation} = client;
    let firstFrameAt = null;
    let failed = null;
    Runtime.consoleAPICalled(({type, args}) => {
      const text = args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' ');
      console.log(text);
      if (firstFrameAt === null && text.includes(options.waitFor)) firstFrameAt = Date.now();
    });
    Runtime.exceptionThrown(({exceptionDetails}) => {
      failed = exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text;
      console.error(`page error: ${failed}`);
    });
    // The browser's own messages (WebGL errors, refused requests) come through its log.
    client.Log.entryAdded(({entry}) => console.log(`browser ${entry.level}: ${entry.text}`));
    await client.Log.enable();
    await Runtime.enable();
    await Page.enable();
    await Emulation.setDeviceMetricsOverride(
        {width: options.width, height: options.height, deviceScaleFactor: 1, mobile: true});
    await Emulation.setTouchEmulationEnabled({enabled: true, maxTouchPoints: 5});
    const loadStarted = Date.now();
    await Page.navigate({url});
    while (firstFrameAt === null) {
      if (failed) throw new Error(`the page failed before its first frame: ${failed}`);
      if (Date.now() - loadStarted > 60000) throw new Error(`no "${options.waitFor}" within 60 s`);
      await new Promise((r) => setTimeout(r, 50));
    }
    console.log(`capture: "${options.waitFor}" ${firstFrameAt - loadStarted} ms after navigation`);
    for (const shot of options.shots) {
      const due = firstFrameAt + shot.seconds * 1000;
      if (due > Date.now()) await new Promise((r) => setTimeout(r, due - Date.now()));
      if (failed) throw new Error(`the page failed: ${failed}`);
      if (shot.tap) {
        const touchPoints = [{x: shot.tap.x, y: shot.tap.y, id: 1}];
        await client.Input.dispatchTouchEvent({type: 'touchStart', touchPoints});
        await new Promise((r) => setTimeout(r, 120));
        await client.Input.dispatchTouchEvent({type: 'touchEnd', touchPoints: []});
        console.log(`capture: tapped ${shot.tap.x},${shot.tap.y} at ${shot.seconds} s`);
        continue;
      }
      const canvas = await Runtime.evaluate({
        expression: "(c => c.width + 'x' + c.height)(document.getElementById('canvas'))",
        returnByValue: true, timeout: 5000});
      console.log(`capture: canvas ${canvas.result.value}`);
      const {data} = await Page.captureScreenshot({format: 'png'});
      const file = path.join(options.out, `${shot.name}.png`);
      fs.writeFileSync(file, Buffer.from(data, 'base64'));
      console.log(`capture: ${file} at ${shot.seconds} s`);
    }
    for (const expression of options.evals || []) {
      const {result, exceptionDetails} =
          await client.Runtime.evaluate({expression, returnByValue: true, awaitPromise: true});
      console.log(`capture: ${expression} = ${exceptionDetails ? exceptionDetails.text : JSON.stringify(result.value)}`);
    }
    if (options.fps > 0) {
      const counted = await client.Runtime.evaluate({
        expression: `new Promise((done) => {
          let frames = 0; const start = performance.now();
          const tick = () => {
            frames++;
            if (performance.now() - start < ${options.fps * 1000}) requestAnimationFrame(tick);
            else done({frames, ms: performance.now() - start});
          };
          requestAnimationFrame(tick);
        })`,
        awaitPromise: true, returnByValue: true});
      const {frames, ms} = counted.result.value;
      console.log(`capture: ${(frames * 1000 / ms).toFixed(1)} frames a second ` +
                  `(${(ms / frames).toFixed(1)} ms a frame) over ${(ms / 1000).toFixed(1)} s`);
    }
  } finally {
    const exited = new Promise((resolve) => browser.once('exit', resolve));
    // Closed through the protocol, chromium writes its storage (the saved profile) out first.
    if (client) {
      await client.Browser.close().catch(() => {});
      await client.close().catch(() => {});
    }
    await Promise.race([exited, new Promise((r) => setTimeout(r, 5000))]);
    if (browser.exitCode === null) browser.kill();
    await Promise.race([exited, new Promise((r) => setTimeout(r, 5000))]);
    server.close();
    if (!options.profile) fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
  }
}

main().catch((error) => {
  console.error(`capture: ${error.message}`);
  process.exit(1);
});
