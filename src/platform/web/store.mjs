// The progress store's page side: opens the databases before the game starts and hands
// the game every row; then writes each batch the game sends, in order. The databases
// live in a worker on the origin-private file system; where the browser has none, in
// the page on local storage; where even that fails, in memory (the game then says it
// cannot save).
import { openDatabases } from "./database.mjs";

function openInWorker(names) {
    return new Promise((resolve) => {
        let worker;
        try {
            worker = new Worker(new URL("./store-worker.mjs", import.meta.url), { type: "module" });
        } catch {
            resolve(null);
            return;
        }
        worker.onerror = () => resolve(null);
        worker.onmessage = (event) => {
            const m = event.data;
            if (m.type === "opened") {
                const store = {
                    storage: m.storage,
                    rows: m.rows.map((r) => new Uint8Array(r)),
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
                resolve(null);
            }
        };
        worker.postMessage({ type: "open", names });
    });
}

// `where` "local" skips the worker (the page's address may ask it: ?store=local), so the
// fallback can be tried in a browser that has both.
export async function openStore(names, where = "") {
    const inWorker = typeof Worker !== "undefined" && where !== "local" ? await openInWorker(names) : null;
    if (inWorker) return inWorker;
    try {
        const { dbs, storage } = await openDatabases(names, { inWorker: false });
        const failing = new Set();
        const store = {
            storage,
            rows: dbs.map((db) => db.readAll()),
            write: (db, bytes) => {
                try {
                    dbs[db].write(bytes);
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
        return { storage: "none", rows: names.map(() => new Uint8Array(0)), write: () => {}, onSaving: () => {} };
    }
}
