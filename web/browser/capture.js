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
const fs = require('fs');
const path = require('path');
const {openPage, sleep} = require('./page');

function parseArgs(argv) {
  const options = {size: '412x915', query: '', shots: [], waitFor: 'first frame drawn after'};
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

async function main() {
  const options = parseArgs(process.argv.slice(2));
  fs.mkdirSync(options.out, {recursive: true});
  const page = await openPage({
    build: options.build, query: options.query, width: options.width, height: options.height,
    profile: options.profile, port: options.port, browser: options.browser});
  try {
    const {client} = page;
    await page.waitForLine(options.waitFor);
    const firstFrameAt = Date.now();
    console.log(`capture: "${options.waitFor}" ${firstFrameAt - page.navigatedAt} ms after navigation`);
    for (const shot of options.shots) {
      const due = firstFrameAt + shot.seconds * 1000;
      if (due > Date.now()) await sleep(due - Date.now());
      if (page.failure) throw new Error(`the page failed: ${page.failure}`);
      if (shot.tap) {
        await page.tap(shot.tap.x, shot.tap.y);
        console.log(`capture: tapped ${shot.tap.x},${shot.tap.y} at ${shot.seconds} s`);
        continue;
      }
      const canvas = await page.evaluate("(c => c.width + 'x' + c.height)(document.getElementById('canvas'))", 5000);
      console.log(`capture: canvas ${canvas}`);
      const {data} = await client.Page.captureScreenshot({format: 'png'});
      const file = path.join(options.out, `${shot.name}.png`);
      fs.writeFileSync(file, Buffer.from(data, 'base64'));
      console.log(`capture: ${file} at ${shot.seconds} s`);
    }
    for (const expression of options.evals || []) {
      const value = await page.evaluate(expression).then(JSON.stringify, (error) => error.message);
      console.log(`capture: ${expression} = ${value}`);
    }
    if (options.fps > 0) {
      const {frames, ms} = await page.evaluate(`new Promise((done) => {
          let frames = 0; const start = performance.now();
          const tick = () => {
            frames++;
            if (performance.now() - start < ${options.fps * 1000}) requestAnimationFrame(tick);
            else done({frames, ms: performance.now() - start});
          };
          requestAnimationFrame(tick);
        })`, (options.fps + 30) * 1000);
      console.log(`capture: ${(frames * 1000 / ms).toFixed(1)} frames a second ` +
                  `(${(ms / frames).toFixed(1)} ms a frame) over ${(ms / 1000).toFixed(1)} s`);
    }
  } finally {
    await page.close();
  }
}

main().catch((error) => {
  console.error(`capture: ${error.message}`);
  process.exit(1);
});
