// The game's data folder in the browser's IndexedDB (src/app/web/ProfileStorage): loaded once
// before the game opens anything, written back after a frame that changed the profile store's
// files. One write-back at a time: a change made during one is written by the next. A change is
// seen in the size or the modification time (to the millisecond) of the store's files: SQLite
// commits into its write-ahead log and moves it into the database now and then.
Module.wlStorage = {
  loaded: false,
  busy: false,
  again: false,
  written: '',
  dir: '',

  mount(dir) {
    this.dir = dir;
    FS.mount(IDBFS, {}, dir);
    FS.syncfs(true, (error) => {
      if (error) console.error(`wakeline: the saved profile cannot be read: ${error}`);
      this.loaded = true;
    });
    // A tab being closed or sent away gets the latest state, the log included.
    addEventListener('pagehide', () => this.writeBack());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') this.writeBack();
    });
  },

  writeBack() {
    if (this.busy) {
      this.again = true;
      return;
    }
    this.busy = true;
    FS.syncfs(false, (error) => {
      if (error) console.error(`wakeline: the profile cannot be saved: ${error}`);
      this.busy = false;
      if (this.again) {
        this.again = false;
        this.writeBack();
      }
    });
  },

  writeBackChanges() {
    let now = '';
    for (const name of ['profile.db', 'profile.db-wal']) {
      try {
        const stat = FS.stat(`${this.dir}/${name}`);
        now += `${name}:${stat.size}:${stat.mtime.getTime()};`;
      } catch (missing) {
        // not made yet
      }
    }
    if (now === this.written) return;
    this.written = now;
    this.writeBack();
  },
};
