// The store's worker: the progress databases on the origin-private file system, which
// SQLite reaches synchronously only from a worker. Batches are written in the order
// they come.
import { openDatabases } from "./database.mjs";

let dbs = null;
// The databases whose last write failed.
const failing = new Set();
onmessage = async (event) => {
    const m = event.data;
    if (m.type === "open") {
        try {
            const opened = await openDatabases(m.names, { inWorker: true });
            dbs = opened.dbs;
            const rows = dbs.map((db) => db.readAll());
            postMessage({ type: "opened", storage: opened.storage, rows }, rows.map((r) => r.buffer));
        } catch (e) {
            postMessage({ type: "unavailable", message: String(e && e.message ? e.message : e) });
        }
    } else if (m.type === "write" && dbs) {
        try {
            dbs[m.db].write(m.bytes);
            if (failing.has(m.db)) {
                failing.delete(m.db);
                postMessage({ type: "saved", db: m.db });
            }
        } catch (e) {
            failing.add(m.db);
            postMessage({ type: "failed", db: m.db, message: String(e && e.message ? e.message : e) });
        }
    }
};
