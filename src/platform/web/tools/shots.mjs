// Screenshots of every scene of the browser build, as a phone (844 x 390, 2x, touch) or a
// tablet (1180 x 820, 2x) shows them:
//   node src/platform/web/tools/shots.mjs [build-web/site] [out-folder] [phone|tablet|design]
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { serveFolder } from "./serve.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const { chromium } = createRequire(path.join(here, "../../../../web/package.json"))("playwright-core");
const site = process.argv[2] || "build-web/site";
const out = process.argv[3] || "build-web/shots";
// "design": 800 x 500 at 2x, the desktop screenshots' 1600 x 1000 pixels, to hold beside them.
const sizes = { phone: { width: 844, height: 390 }, tablet: { width: 1180, height: 820 }, design: { width: 800, height: 500 } };
const size = sizes[process.argv[4] || "phone"];

fs.mkdirSync(out, { recursive: true });
const server = await serveFolder(site, { gzip: true });
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: ["--disable-gpu"] });
const context = await browser.newContext({ viewport: size, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
const page = await context.newPage();
page.on("console", (m) => m.type() === "error" && console.log("console: " + m.text()));
await page.goto(server.url);
await page.evaluate(() => window.sumstars.ready);
const drive = (line) => page.evaluate((l) => window.sumstars.drive(l), line);
for (let index = 0; index < 10; index++) {
    await drive(`load ${index}`);
    await drive("wait 1.5");
    const scene = (await drive("scene")).replace(/^ok \d+ /, "");
    // The page draws on its next animation frame; pictures load as they are first shown.
    await page.waitForTimeout(600);
    const file = path.join(out, `web-${String(index).padStart(2, "0")}-${scene.replace(/[^A-Za-z0-9]+/g, "_")}.png`);
    await page.screenshot({ path: file });
    console.log(file);
}
await browser.close();
await server.close();
