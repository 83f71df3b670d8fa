// Measures the browser build in headless Chromium: the first picture after the page
// starts loading, logic frames per second, the download of the first screen, and
// screenshots at a phone's and a tablet's size. docs/web.md has the figures.
//   node src/platform/web/tools/measure.mjs [build-web/site] [docs/screenshots]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";
import { serveFolder } from "./serve.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, "../../../../web/package.json"));
const { chromium } = require("playwright-core");

const site = process.argv[2] || "build-web/site";
const shots = process.argv[3] || "";
const browserPath = process.env.CHROMIUM || "/usr/bin/chromium";

const server = await serveFolder(site, { gzip: true });
const url = server.url;
const browser = await chromium.launch({
    executablePath: browserPath,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync"],
});

async function open(width, height, touch) {
    const context = await browser.newContext({ viewport: { width, height }, hasTouch: touch, isMobile: touch,
        deviceScaleFactor: touch ? 2 : 1 });
    const page = await context.newPage();
    const errors = [];
    page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.goto(url);
    const first = await page.evaluate(() => window.sumstars.ready.then((r) => r.firstPictureMs));
    return { context, page, first, errors };
}

const firsts = [];
for (let i = 0; i < 5; i++) {
    const { context, first } = await open(844, 390, true);
    firsts.push(first);
    await context.close();
}
firsts.sort((a, b) => a - b);
console.log(`first picture (ms after navigation, 5 loads): ${firsts.map((f) => f.toFixed(0)).join(" ")}; median ${firsts[2].toFixed(0)}`);

const { context, page, errors } = await open(844, 390, true);
const steps = await page.evaluate(() =>
    performance.getEntriesByType("mark").filter((m) => m.name.startsWith("sumstars-")).map((m) => `${m.name.slice(9)} ${m.startTime.toFixed(0)}`));
console.log(`start-up (ms after navigation): ${steps.join(", ")}`);
// What the first screen downloaded, as the server sent it (gzip).
const resources = await page.evaluate(() =>
    performance.getEntriesByType("resource").map((r) => ({ name: r.name, bytes: r.encodedBodySize, raw: r.decodedBodySize })));
let sent = 0;
let raw = 0;
for (const r of resources) {
    sent += r.bytes;
    raw += r.raw;
}
// The store's worker fetches SQLite itself, out of the page's list: counted from the files.
const seen = new Set(resources.map((r) => new URL(r.name).pathname));
for (const name of fs.readdirSync(path.join(site, "sqlite"))) {
    if (seen.has("/sqlite/" + name) || name.endsWith(".md") || name.includes("promiser") || name.includes("async-proxy")) continue;
    const data = fs.readFileSync(path.join(site, "sqlite", name));
    resources.push({ name: url + "sqlite/" + name, bytes: zlib.gzipSync(data, { level: 6 }).length, raw: data.length });
    sent += resources.at(-1).bytes;
    raw += data.length;
}
console.log(`first screen: ${resources.length} files, ${(sent / 1024).toFixed(0)} KiB sent gzipped, ${(raw / 1024).toFixed(0)} KiB unpacked`);
for (const r of resources.sort((a, b) => b.bytes - a.bytes).slice(0, 8))
    console.log(`  ${(r.bytes / 1024).toFixed(0).padStart(5)} KiB  ${new URL(r.name).pathname}`);
const wasm = fs.readFileSync(path.join(site, "sumstars.wasm"));
console.log(`sumstars.wasm: ${wasm.length} bytes, gzip ${zlib.gzipSync(wasm, { level: 9 }).length}, brotli ${zlib.brotliCompressSync(wasm).length}`);

const before = await page.evaluate(() => window.sumstars.stats);
await page.waitForTimeout(5000);
const after = await page.evaluate(() => window.sumstars.stats);
const rate = (after.steps - before.steps) / (after.seconds - before.seconds);
console.log(`logic frames: ${rate.toFixed(1)} per second over ${(after.seconds - before.seconds).toFixed(1)} s; pictures drawn ${after.drawn - before.drawn}`);
const frames = after.steps - before.steps;
console.log(`per frame on the menu: logic ${((after.stepMs - before.stepMs) / frames).toFixed(2)} ms, picture built and drawn ${((after.paintMs - before.paintMs) / frames).toFixed(2)} ms`);
// Headroom: logic frames alone, run back to back through the driver on the quiz (6000
// frames, 100 s of game time).
const cost = await page.evaluate(() => {
    window.sumstars.drive("load 3");
    window.sumstars.drive("frames 2");
    const t0 = performance.now();
    window.sumstars.drive("frames 6000");
    return (performance.now() - t0) / 6000;
});
console.log(`one logic frame on the quiz, back to back: ${(cost * 1000).toFixed(1)} us (a frame lasts 16667 us)`);
await page.evaluate(() => window.sumstars.drive("load 0"));
await page.waitForTimeout(1500);
if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, "web-phone-menu.png") });
}
console.log(`console errors: ${errors.length ? errors.join(" | ") : "none"}`);
await context.close();

if (shots) {
    const tablet = await open(1180, 820, true);
    await tablet.page.screenshot({ path: path.join(shots, "web-tablet-menu.png") });
    await tablet.context.close();
}
await browser.close();
await server.close();
