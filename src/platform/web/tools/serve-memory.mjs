// How much memory the site's server holds after many long requests: it keeps nothing per
// request, so its memory stays where it started. Serves SITE in a child process, sends
// COUNT requests (60,000 by default) for missing files whose addresses are about 8 KB
// long, and prints the server's resident and heap memory before and after, each after a
// garbage collection.
//
//   node src/platform/web/tools/serve-memory.mjs [build-web/site] [count]

import { fork } from "node:child_process";
import { Agent, request } from "node:http";
import { fileURLToPath } from "node:url";

const ADDRESS_BYTES = 8000;
const AT_ONCE = 64;

if (process.argv[2] === "--serve") {
  const { serveFolder } = await import("./serve.mjs");
  const site = await serveFolder(process.argv[3]);
  process.on("message", (m) => {
    if (m === "memory") {
      globalThis.gc();
      const { rss, heapUsed } = process.memoryUsage();
      process.send({ rss, heapUsed });
    } else if (m === "stop") site.close().then(() => process.exit(0));
  });
  process.send({ port: site.port });
} else {
  const site = process.argv[2] || "build-web/site";
  const count = Number(process.argv[3] || 60_000);
  const server = fork(fileURLToPath(import.meta.url), ["--serve", site], { execArgv: ["--expose-gc"] });
  const next = () => new Promise((ok) => server.once("message", ok));
  const { port } = await next();
  const memory = async () => {
    server.send("memory");
    return next();
  };
  const agent = new Agent({ keepAlive: true, maxSockets: AT_ONCE });
  const get = (path) =>
    new Promise((ok, fail) => {
      const req = request({ host: "127.0.0.1", port, path, agent }, (res) => {
        res.resume();
        res.on("end", ok);
      });
      req.on("error", fail);
      req.end();
    });
  const long = "/" + "a".repeat(ADDRESS_BYTES);
  await get("/");
  const before = await memory();
  let sent = 0;
  const worker = async () => {
    while (sent < count) await get(`${long}${sent++}.png`);
  };
  await Promise.all(Array.from({ length: AT_ONCE }, worker));
  const after = await memory();
  const mb = (n) => `${(n / 1e6).toFixed(1)} MB`;
  console.log(`${count} requests of ${ADDRESS_BYTES + 1} bytes' addresses`);
  console.log(`before: ${mb(before.rss)} resident, ${mb(before.heapUsed)} heap`);
  console.log(`after:  ${mb(after.rss)} resident, ${mb(after.heapUsed)} heap`);
  agent.destroy();
  server.send("stop");
}
