// One tab of the game plays at a time, as one copy of the game does on a computer, so that
// two tabs never play on the same progress. The tab that plays holds two Web Locks for its
// life: "sumstars-play" says which tab plays; "sumstars-store" that a tab has the progress
// store open. A tab that takes over steals the first; the tab that loses it stops, hands its
// last writes to the store, closes it and only then lets go of the second, which the new
// tab waits for before it opens the store: it reads every write of the tab before.
// A tab's locks end with it, a crashed or closed one's too.
const PLAY = "sumstars-play";
const STORE = "sumstars-store";
// A reload may find the page before it still holding the locks for a moment.
const PLAY_WAIT_MS = 1000;
// How long a tab that takes over waits for the one before to close the store; a tab that
// never answers (frozen by the browser) loses it then.
const STORE_WAIT_MS = 3000;

// A signal that aborts after `ms` (as AbortSignal.timeout, which some browsers with locks lack).
function within(ms) {
  const stop = new AbortController();
  setTimeout(() => stop.abort(), ms);
  return stop.signal;
}

// Holds the lock `name` once granted: resolves to { release(), lost(callback) }, or null
// when it was not granted in time. `lost` is called when another tab takes it.
function hold(name, options) {
  return new Promise((resolve, reject) => {
    let granted = false;
    let release = () => {};
    let onLost = () => {};
    navigator.locks
      .request(name, options, (lock) => {
        if (!lock) return resolve(null);
        granted = true;
        const held = new Promise((done) => (release = done));
        resolve({ release: () => release(), lost: (callback) => (onLost = callback) });
        return held;
      })
      .catch((e) => {
        if (granted) onLost();
        else if (e && e.name === "AbortError") resolve(null);
        else reject(e);
      });
  });
}

// Tries to be the tab that plays, taking over from another when `takeOver`. Resolves to
// { playing: false } while another tab plays; else to { playing: true, lost(callback),
// closed() }: `lost` is called when another tab takes over, and `closed` lets that tab
// open the store once this one has closed it. Where the browser has no locks (an older one;
// one that blocks the site's data, which then keeps nothing to share) the tab just plays.
export async function playHere(takeOver) {
  const none = { playing: true, lost: () => {}, closed: () => {} };
  if (!navigator.locks) return none;
  let play;
  try {
    play = await hold(PLAY, takeOver ? { steal: true } : { signal: within(PLAY_WAIT_MS) });
  } catch (e) {
    console.warn("one tab at a time is not kept: " + (e && e.message ? e.message : e));
    return none;
  }
  if (!play) return { playing: false };
  const store =
    (await hold(STORE, { signal: within(STORE_WAIT_MS) })) ?? (await hold(STORE, { steal: true }));
  return { playing: true, lost: play.lost, closed: store.release };
}
