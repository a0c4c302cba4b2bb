// What the page and the game tell each other between frames (src/app/web/PageBridge).
//
// The browser's Back button is the game's back key, as a phone's is: the page keeps one entry of
// its own on top of the tab's history, and Back landing below it counts one press and puts the
// entry back. Chromium lets Back skip an entry a page added without the player touching it, so
// the entry goes on at the first touch, click or key; a later one, put back after a press, is
// honoured again once the player touches the game. When the game has quit, the entry is taken
// away and Back leaves the page as usual.
//
// A test (or a curious developer in the browser's console) may ask the running game questions:
//   await Module.wlPage.console('expect store Fuel == 5')  -> {status, output}: one console line
//   await Module.wlPage.element('Canvas/TopBar/ExitBtn')   -> {found, active, x, y, width,
//       height, text}: where a UI element is on the page, in CSS pixels from the top left
// The answers come after the next frame.
Module.wlPage = {
  backPresses: 0,
  guarded: false,
  ended: false,
  questions: [],

  guardBack() {
    if (this.guarded || this.ended) return;
    this.guarded = true;
    history.pushState({wakeline: 'back'}, '');
  },

  onPopState() {
    if (this.ended || !this.guarded) return;
    this.backPresses++;
    history.pushState({wakeline: 'back'}, '');
  },

  // The game calls these.
  takeBackPresses() {
    const presses = this.backPresses;
    this.backPresses = 0;
    return presses;
  },

  gameEnded() {
    this.ended = true;
    if (this.guarded && history.state && history.state.wakeline === 'back') history.back();
  },

  // Questions, one at a time, oldest first.
  ask(kind, text) {
    return new Promise((resolve) => this.questions.push({kind, text, resolve}));
  },
  console(line) { return this.ask('console', line); },
  async element(path) {
    const answer = await this.ask('element', path);
    if (!answer.found) return answer;
    // The game answers in the canvas's pixels; the page lays it out in CSS pixels.
    const box = Module.canvas.getBoundingClientRect();
    const sx = box.width / answer.screenWidth;
    const sy = box.height / answer.screenHeight;
    return {found: true, active: answer.active, text: answer.text,
            x: box.left + answer.x * sx, y: box.top + answer.y * sy,
            width: answer.width * sx, height: answer.height * sy};
  },
  nextQuestion() {
    return this.questions.length ? this.questions[0] : null;
  },
  answer(json) {
    const question = this.questions.shift();
    if (question) question.resolve(JSON.parse(json));
  },
};

for (const event of ['pointerdown', 'touchstart', 'keydown', 'mousedown']) {
  addEventListener(event, () => Module.wlPage.guardBack(), {capture: true, passive: true});
}
addEventListener('popstate', () => Module.wlPage.onPopState());
