// The progress store's page side: opens the databases before the game starts and hands
// the game every row; then writes each batch the game sends, in order. The databases
// live in a worker on the origin-private file system; where the browser has none, in
// the page on local storage; where even that fails, in memory (the game then says it
// cannot save).
import { openDatabases } from "./database.mjs";

// How often the page tries again for the private files another page holds, 150 ms apart.
const POOL_TAKEN_TRIES = 10;

function openInWorker(names, always) {
    return new Promise((resolve) => {
        let worker;
        try {
            worker = new Worker(new URL("./store-worker.mjs", import.meta.url), { type: "module" });
        } catch (e) {
            resolve({ unavailable: String(e && e.message ? e.message : e) });
            return;
        }
        worker.onerror = () => resolve({ unavailable: "the store's worker did not start" });
        worker.onmessage = (event) => {
            const m = event.data;
            if (m.type === "opened") {
                const store = {
                    storage: m.storage,
                    several: m.several,
                    rows: m.rows.map((r) => (r ? new Uint8Array(r) : null)),
                    write: (db, bytes) => worker.postMessage({ type: "write", db, bytes }, [bytes.buffer]),
                    onSaving: () => {},
                };
                worker.onmessage = (e) => {
                    if (e.data.type === "failed") console.warn("progress not saved: " + e.data.message);
                    if (e.data.type === "failed" || e.data.type === "saved")
                        store.onSaving(e.data.db, e.data.type === "saved");
                };
                resolve(store);
            } else if (m.type === "unavailable") {
                worker.terminate();
                resolve({ unavailable: m.message });
            }
        };
        worker.postMessage({ type: "open", names, always });
    });
}

// Opens the databases of `names`: those numbered in `always` at once, the others when they
// are kept or first written; `always[1]` is the one kept where only one can be. `rows[i]`
// are the rows of database i, or null where it is not kept yet. `where` "local" skips the
// worker (the page's address may ask it: ?store=local), so the fallback can be tried in a
// browser that has both.
export async function openStore(names, always, where = "") {
    if (typeof Worker !== "undefined" && where !== "local") {
        // The page before this one (a reload) may still hold the private files for a
        // moment: its worker lets go as it ends. Only a pool still taken after that (another
        // tab of the game) sends the progress to local storage.
        for (let attempt = 0; ; attempt++) {
            const opened = await openInWorker(names, always);
            if (!opened.unavailable) return opened;
            const taken = /NoModificationAllowed|Access Handles/i.test(opened.unavailable);
            if (!taken || attempt >= POOL_TAKEN_TRIES) {
                console.warn("progress on local storage: " + opened.unavailable);
                break;
            }
            await new Promise((wake) => setTimeout(wake, 150));
        }
    }
    try {
        const { dbs, get, storage, several } = await openDatabases(names, { inWorker: false, always, single: always[1] });
        const failing = new Set();
        const store = {
            storage,
            several,
            rows: Array.from(names, (_, i) => (dbs[i] ? dbs[i].readAll() : null)),
            write: (db, bytes) => {
                try {
                    get(db).write(bytes);
                    if (failing.delete(db)) store.onSaving(db, true);
                } catch (e) {
                    console.warn("progress not saved: " + e.message);
                    failing.add(db);
                    store.onSaving(db, false);
                }
            },
            onSaving: () => {},
        };
        return store;
    } catch (e) {
        console.warn("no progress database: " + e.message);
        return { storage: "none", several: false, rows: names.map(() => null), write: () => {}, onSaving: () => {} };
    }
}
