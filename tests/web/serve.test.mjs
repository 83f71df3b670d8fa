// The browser build's static server hands out the site's files and nothing
// else: not a sibling folder whose name begins with the site's, not a path
// climbing out, not a file a link inside the site points to outside it, and a
// malformed address is an answer, not a crash.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, mkdir, writeFile, rm, symlink } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { request } from "node:http";
import { serveFolder } from "../../src/platform/web/tools/serve.mjs";

// A raw GET, so that the path reaches the server exactly as written.
function get(port, path) {
  return new Promise((ok, fail) => {
    const req = request({ host: "127.0.0.1", port, path, method: "GET" }, (res) => {
      let body = "";
      res.on("data", (d) => (body += d));
      res.on("end", () => ok({ status: res.statusCode, type: res.headers["content-type"], body }));
    });
    req.on("error", fail);
    req.end();
  });
}

test("the site's files and nothing outside the site", async () => {
  const top = await mkdtemp(join(tmpdir(), "sumstars-serve-"));
  const site = join(top, "site");
  await mkdir(site);
  await mkdir(join(top, "site-private"));
  await writeFile(join(site, "index.html"), "<p>menu</p>");
  await writeFile(join(site, "game.wasm"), "wasm");
  await writeFile(join(top, "site-private", "secret.txt"), "secret");
  await writeFile(join(top, "secret.txt"), "secret");
  // Links inside the site: to a file and a folder outside it, to a file of its own, and
  // a folder whose index page points out.
  await symlink(join(top, "secret.txt"), join(site, "linked.txt"));
  await symlink(join(top, "site-private"), join(site, "linked-folder"));
  await symlink(join(site, "game.wasm"), join(site, "same.wasm"));
  await mkdir(join(site, "room"));
  await symlink(join(top, "secret.txt"), join(site, "room", "index.html"));
  // The site itself reached through a link: its own files are still its own.
  await symlink(site, join(top, "site-link"));
  const served = await serveFolder(join(top, "site-link"));
  try {
    const cases = [
      { path: "/", status: 200, body: "<p>menu</p>" },
      { path: "/game.wasm", status: 200, type: "application/wasm" },
      { path: "/../secret.txt", status: 404 },
      { path: "/%2e%2e/secret.txt", status: 404 },
      { path: "/..%2fsite-private/secret.txt", status: 404 },
      { path: "/%2e%2e/site-private/secret.txt", status: 404 },
      { path: "/%E0%A4%A", status: 404 },
      { path: "/a%00b", status: 404 },
      { path: "/missing.png", status: 404 },
      { path: "/linked.txt", status: 404 },
      { path: "/linked-folder/secret.txt", status: 404 },
      { path: "/room/", status: 404 },
      { path: "/room", status: 404 },
      { path: "/same.wasm", status: 200, type: "application/wasm", body: "wasm" },
    ];
    for (const c of cases) {
      const answer = await get(served.port, c.path);
      assert.equal(answer.status, c.status, c.path);
      if (c.body) assert.equal(answer.body, c.body, c.path);
      if (c.type) assert.equal(answer.type, c.type, c.path);
      assert.ok(!answer.body.includes("secret"), c.path);
    }
  } finally {
    await served.close();
    await rm(top, { recursive: true, force: true });
  }
});
