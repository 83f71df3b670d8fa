// Plays the browser build of the game in Chromium, as a child on a phone
// would: the site served from 127.0.0.1, the page opened at a phone's
// landscape size with touch, a whole quiz played by taps on the answer tiles,
// the results reached, the page reloaded and the stars found kept; then the
// home-screen manifest, the network switched off and the game started again
// from what the service worker stored, a new build taking over, and the phone
// held upright; the browser asked to keep the progress; a second tab that
// waits while the first plays and takes over; and a browser that blocks the
// site's data, where the game tells a grown-up that nothing is saved. The page's test hook (docs/web.md) reads the game through the
// driver's language: which tile is right, where the tiles are, which scene
// shows.
//
//   node tests/web/plays.mjs SITE_DIR          (CHROMIUM=/path/to/chromium)
//
// WEB_SHOTS=DIR also saves the upright phone's page as DIR/web-phone-upright.png,
// the grown-ups' corner with its line on the storage as web-phone-corner-storage.png
// and the second tab's card as web-phone-other-tab.png.
//
// tests/web/run builds the site and finds Chromium; run that.

import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveFolder } from "../../src/platform/web/tools/serve.mjs";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SITE = resolve(process.argv[2] ?? join(ROOT, "build-web/site"));
const CHROMIUM = process.env.CHROMIUM ?? "/usr/bin/chromium";
const { chromium } = createRequire(join(ROOT, "web/package.json"))("playwright-core");

// A phone held sideways (CSS pixels), with touch.
const PHONE = { width: 844, height: 390 };
// Generous bounds: these catch a page that hangs, not a slow machine.
const FIRST_PICTURE_BOUND_MS = 10_000;
const STEP_TIMEOUT_MS = 15_000;
// The game ignores taps in a new sum's first moments (no child answers a sum
// unseen): the quiz waits longer than that before each answer.
const SUM_SEEN_MS = 300;
// Storing the whole site (11 MB) for offline use runs in the background: a
// second or two, given a minute.
const OFFLINE_COPY_TIMEOUT_MS = 60_000;

let server;
let context;
let page;
let userDataDir;
let served; // a copy of the site, which the test may change as a new build would
const problems = [];

function watch(p) {
  p.on("console", (m) => {
    if (m.type() === "error") problems.push(`console: ${m.text()} (${m.location()?.url ?? ""})`);
  });
  p.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  // A request cut short by the next load (a reload during the icon's fetch) is no fault.
  p.on("requestfailed", (r) => {
    const why = r.failure()?.errorText ?? "";
    if (!r.url().startsWith("data:") && why !== "net::ERR_ABORTED") problems.push(`request failed: ${r.url()} ${why}`);
  });
}

// One line of the driver's language, answered by the game in the page.
async function drive(line) {
  return page.evaluate((l) => Promise.resolve(window.sumstars.drive(l)), line);
}

// The value of an "ok VALUE" answer; fails the test on any other answer.
async function value(line) {
  const answer = await drive(line);
  assert.match(answer, /^ok( |$)/, `"${line}" answered "${answer}"`);
  return answer.slice(3);
}

// Waits until the game's answer to `line` passes `wanted`, and gives it.
async function until(line, wanted, what) {
  const end = Date.now() + STEP_TIMEOUT_MS;
  let answer = "";
  while (Date.now() < end) {
    answer = await drive(line);
    if (wanted(answer)) return answer;
    await page.waitForTimeout(50);
  }
  assert.fail(`${what}: "${line}" still answers "${answer}"`);
}

const sceneIs = (name) => (a) => a.replace(/^ok \d+ /, "") === name;

// The rectangle of the 1600 x 1000 design space on the page, in CSS pixels.
async function designRect() {
  return page.evaluate(() => window.sumstars.design());
}

// A design point (origin in the middle, y up) on the page, in CSS pixels.
function toPage([x, y], r) {
  return { x: r.x + (x / 1600 + 0.5) * r.width, y: r.y + (0.5 - y / 1000) * r.height };
}

// A tap with a finger on the centre of the object REF names, at its design
// position (origin in the middle, y up) mapped through the canvas.
async function tap(ref) {
  const p = toPage((await value(`world ${ref}`)).split(" ").map(Number), await designRect());
  await page.touchscreen.tap(p.x, p.y);
}

// Loads the page and waits for its first picture; the milliseconds from the
// start of the load, as the page measures them, else as seen from here.
// A finger put down at one design point, moved to another in `steps` moves
// a frame apart, and lifted there.
async function fingerDrag(from, to, steps) {
  const r = await designRect();
  const at = (point) => toPage(point, r);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at(from)] });
  for (let k = 1; k <= steps; k++) {
    await page.waitForTimeout(20);
    const p = [from[0] + ((to[0] - from[0]) * k) / steps, from[1] + ((to[1] - from[1]) * k) / steps];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [at(p)] });
  }
  await page.waitForTimeout(20);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function open(load) {
  const started = Date.now();
  await load();
  await page.waitForFunction(() => window.sumstars?.ready, null, { timeout: FIRST_PICTURE_BOUND_MS });
  // The page's own figure: performance.now() at its first whole picture.
  const shown = await page.evaluate(
    (ms) =>
      Promise.race([
        window.sumstars.ready.then((r) => ({ marked: r?.firstPictureMs ?? null })),
        new Promise((done) => setTimeout(() => done(null), ms)),
      ]),
    FIRST_PICTURE_BOUND_MS,
  );
  assert.ok(shown, `no first picture within ${FIRST_PICTURE_BOUND_MS} ms`);
  return Math.round(shown.marked ?? Date.now() - started);
}

// Waits until a service worker holds the site for offline use; the milliseconds waited.
async function offlineCopy() {
  const started = Date.now();
  const active = await page.evaluate(
    (ms) =>
      Promise.race([
        navigator.serviceWorker.ready.then(() => true),
        new Promise((done) => setTimeout(() => done(false), ms)),
      ]),
    OFFLINE_COPY_TIMEOUT_MS,
  );
  assert.ok(active, "a service worker is active for the page");
  return Date.now() - started;
}

const reload = () => open(() => page.reload({ waitUntil: "commit" }));

// Chromium on a phone's screen, in a new profile at DIR; every page counts how
// often it asks the browser to keep the site's storage (persistAsked).
async function launch(dir) {
  const browser = await chromium.launchPersistentContext(dir, {
    executablePath: CHROMIUM,
    headless: true,
    args: [
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
    viewport: PHONE,
    screen: PHONE,
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
  });
  browser.setDefaultTimeout(STEP_TIMEOUT_MS);
  await browser.addInitScript(() => {
    window.persistAsked = 0;
    const persist = navigator.storage?.persist?.bind(navigator.storage);
    if (persist)
      navigator.storage.persist = () => {
        window.persistAsked++;
        return persist();
      };
  });
  return browser;
}

// Runs `play` with `page` in a new profile of its own (with these Chromium
// preferences), then goes back to the test's own page.
async function inProfile(name, play, preferences = null) {
  const dir = mkdtempSync(join(tmpdir(), name));
  if (preferences) {
    mkdirSync(join(dir, "Default"));
    writeFileSync(join(dir, "Default", "Preferences"), JSON.stringify(preferences));
  }
  const browser = await launch(dir);
  const main = page;
  try {
    page = browser.pages()[0] ?? (await browser.newPage());
    page.on("pageerror", (e) => problems.push(`page error (${name}): ${e.message}`));
    await play(browser);
  } finally {
    page = main;
    await browser.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

// Opens the grown-ups' corner from the menu as a grown-up does, through the
// grown-ups' check, and gives its line about the browser's storage.
async function cornerStorageLine(wanted, shot = null) {
  await value("press LevelManager.settingsMenu");
  await value("press GentleMode.openGrownUps");
  const [a, b] = (await value("text GrownUpCheck.sumText")).match(/\d+/g).map(Number);
  for (const d of String(a * b)) await value(`press GrownUpCheck.digit ${d}`);
  await value("press GrownUpCheck.confirm");
  await until("shown GrownUpsCorner.cornerPanel", (x) => x === "ok true", "the corner opened");
  const line = await until("text GrownUpsCorner.storageLine", (x) => x === `ok ${wanted}`, "the storage line");
  if (process.env.WEB_SHOTS && shot) await page.screenshot({ path: join(process.env.WEB_SHOTS, shot) });
  await value("press GrownUpsCorner.close");
  await value("press LevelManager.closeSettings");
  return line.slice(3);
}

// The card a tab shows while another tab of the game plays, and its words.
async function elsewhere(p, state) {
  await p.waitForFunction((s) => window.sumstars?.tab === s, state, { timeout: STEP_TIMEOUT_MS });
  const card = p.getByRole("dialog", { name: /another tab/ });
  await card.waitFor({ state: "visible" });
  return card.textContent();
}
const onMenu = async () => sceneIs("aa_Main Menu")(await drive("scene"));

const ANSWERS = ["button1", "button2", "button3", "button4"];

describe("the game in a phone's browser", () => {
  before(async () => {
    served = mkdtempSync(join(tmpdir(), "sumstars-site-"));
    cpSync(SITE, served, { recursive: true });
    server = await serveFolder(served);
    userDataDir = mkdtempSync(join(tmpdir(), "sumstars-chromium-"));
    context = await launch(userDataDir);
    page = context.pages()[0] ?? (await context.newPage());
    watch(page);
  });

  after(async () => {
    await context?.close();
    await server?.close();
    for (const dir of [userDataDir, served]) if (dir) rmSync(dir, { recursive: true, force: true });
  });

  test("the menu is the first picture, soon after the page starts loading", async () => {
    const ms = await open(() => page.goto(server.url, { waitUntil: "commit" }));
    console.log(`# first picture ${ms} ms after the page started loading (the goal is under 1000 ms)`);
    assert.ok(ms < FIRST_PICTURE_BOUND_MS, `first picture after ${ms} ms`);
    assert.ok(await onMenu(), "the menu shows first");
    assert.equal(await value("store get StarAward"), "int 100", "a fresh game starts with 100 stars");
  });

  let stars = 0;
  test("a whole quiz of five, played by taps on the tiles, reaches the results", async () => {
    await tap("name:AdditionButton");
    await until("scene", sceneIs("ac_diffuculty"), "adding was chosen");
    await tap("name:Questions5");
    await tap("name:Range0-10");
    await until("scene", sceneIs("ad_AddSub"), "the quiz was started");
    await page.waitForTimeout(SUM_SEEN_MS);

    for (let q = 1; q <= 5; q++) {
      assert.equal(await value("text GameManager.questionCounter"), `${q} / 5`);
      const right = Number(await value("get GameManager.placeCorrectAnswer"));
      assert.ok(right >= 0 && right <= 3, `the right tile is ${right}`);
      if (q === 1) {
        // A wrong tile first: its cross shows, and the sum stays to be answered.
        const wrong = (right + 1) % 4;
        await tap(`GameManager.${ANSWERS[wrong]}`);
        await until("get GameManager.passedFirstTime", (a) => a === "ok false", "the wrong tap judged");
        assert.equal(await value(`shown GameManager.wrongMarks[${wrong}]`), "true", "a cross on the wrong tile");
        assert.equal(await value("text GameManager.questionCounter"), "1 / 5", "the sum stays");
      }
      await tap(`GameManager.${ANSWERS[right]}`);
      if (q < 5) {
        await until("text GameManager.questionCounter", (a) => a === `ok ${q + 1} / 5`, `the sum after sum ${q}`);
        await page.waitForTimeout(SUM_SEEN_MS);
      }
    }
    await until("scene", sceneIs("ae_Results"), "the results after the fifth sum");
    assert.equal(await value("get GameManager.totalQuestionsAsked"), "5");
    assert.equal(await value("get GameManager.passedFirstTimeCounter"), "4", "four right at the first tap");

    // The count-up adds stars for each right answer, then shows the grade.
    await until("get resultsScript.i", (a) => a === "ok 5", "the count-up finished");
    stars = Number((await value("store get StarAward")).replace(/^int /, ""));
    assert.ok(stars > 100, `the quiz won stars: ${stars}`);
    assert.equal(await value("text resultsScript.resultsStarsText"), String(stars));
  });

  test("after a reload the menu shows the stars won", async () => {
    await reload();
    assert.ok(await onMenu(), "the menu shows after the reload");
    assert.equal(await value("store get StarAward"), `int ${stars}`);
    assert.equal(await value("text starAchievementManager._starCountForeground"), `X ${stars}`);
  });

  test("the page asks the browser to keep the progress, and the grown-ups' corner says whether it may", async () => {
    await page.waitForFunction(() => window.persistAsked >= 1, null, { timeout: STEP_TIMEOUT_MS });
    // A new profile on 127.0.0.1: Chromium does not agree yet.
    const mayClear = "This browser may clear progress to free room.";
    assert.equal(await cornerStorageLine(mayClear, "web-phone-corner-storage.png"), mayClear);
    assert.equal(await page.evaluate(() => window.persistAsked), 2, "asked at the start and again in the corner");
    // A browser that has agreed (as Chromium does for a site added to the home
    // screen), in a profile of its own: Chromium keeps its first answer for a site.
    await inProfile("sumstars-chromium-kept-", async (browser) => {
      // The grant lasts while its session does.
      const cdp = await browser.newCDPSession(page);
      await cdp.send("Browser.grantPermissions", { permissions: ["durableStorage"], origin: new URL(server.url).origin });
      await open(() => page.goto(server.url, { waitUntil: "commit" }));
      assert.equal(await cornerStorageLine("This browser keeps the progress for good."), "This browser keeps the progress for good.");
    });
  });

  test("a second tab waits while the first plays, and takes over with every star the first won", async () => {
    await value("store set StarAward int 300");
    const second = await context.newPage();
    watch(second);
    try {
      await second.goto(server.url, { waitUntil: "commit" });
      assert.match(await elsewhere(second, "waiting"), /Sum Stars is open in another tab\.\s*Play here/);
      if (process.env.WEB_SHOTS) await second.screenshot({ path: join(process.env.WEB_SHOTS, "web-phone-other-tab.png") });
      assert.equal(await page.evaluate(() => window.sumstars.tab), "playing", "the first tab plays on");
      // What the first tab wins while the second waits is not lost.
      await value("store set StarAward int 301");
      await second.getByRole("button", { name: "Play here" }).tap();
      await second.waitForFunction(() => window.sumstars.tab === "playing");
      await second.evaluate(() => window.sumstars.ready);
      const drive2 = (line) => second.evaluate((l) => window.sumstars.drive(l), line);
      assert.equal(await drive2("store get StarAward"), "ok int 301");
      assert.equal(await drive2("text starAchievementManager._starCountForeground"), "ok X 301");
      // The first tab has stopped and says so; it writes nothing more.
      assert.match(await elsewhere(page, "stopped"), /Sum Stars is now playing in another tab\./);
      assert.equal(await drive("store set StarAward int 5"), "error the game plays in another tab");
      assert.equal(await drive2("store set StarAward int 302"), "ok");
      // "Play here" in the first tab starts it again on what the second saved.
      await page.getByRole("button", { name: "Play here" }).tap();
      await page.waitForFunction(() => window.sumstars?.tab === "playing", null, { timeout: STEP_TIMEOUT_MS });
      await open(() => Promise.resolve());
      assert.equal(await value("store get StarAward"), "int 302");
      assert.equal(await elsewhere(second, "stopped").then(() => "stopped"), "stopped");
    } finally {
      await second.close();
    }
    await value(`store set StarAward int ${stars}`);
  });

  test("the page can be added to a home screen, with the game's icons", async () => {
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      if (!link) return null;
      const m = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of m.icons) {
        const img = new Image();
        img.src = new URL(icon.src, link.href).href;
        await img.decode();
        icons.push({ sizes: icon.sizes, got: `${img.naturalWidth}x${img.naturalHeight}` });
      }
      return { name: m.name, orientation: m.orientation, display: m.display, icons };
    });
    assert.ok(manifest, "the page links its manifest");
    assert.equal(manifest.name, "Sum Stars");
    assert.equal(manifest.orientation, "landscape");
    assert.ok(["fullscreen", "standalone"].includes(manifest.display));
    const sizes = manifest.icons.map((i) => i.sizes);
    assert.ok(sizes.includes("192x192") && sizes.includes("512x512"), `icons ${sizes}`);
    for (const i of manifest.icons) assert.equal(i.got, i.sizes, "an icon is the size it says");
  });

  test("a new build of the site replaces the stored one at the next start", async () => {
    const waited = await offlineCopy();
    console.log(`# the offline copy was ready ${waited} ms after the test asked for it`);
    // A change to one file is a new version: a new worker, which stores the new files.
    appendFileSync(join(served, "page.css"), "\n/* the next build */\n");
    execFileSync(join(ROOT, "web/offline-site"), [served], { stdio: "ignore" });
    const version = /version: "([0-9a-f]+)"/.exec(readFileSync(join(served, "sw.js"), "utf8"))[1];
    // The game closed: a page of the same site that is not the game, and so
    // asks for nothing (Chromium puts off looking for a new worker while a
    // page keeps asking for files, as the game does when a monster first blinks).
    writeFileSync(join(served, "closed.html"), '<!doctype html><title>closed</title><link rel="icon" href="icons/icon-192.png">');
    await page.goto(`${server.url}closed.html`);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r?.update()));
    const end = Date.now() + OFFLINE_COPY_TIMEOUT_MS;
    let caches = [];
    while (Date.now() < end) {
      caches = await page.evaluate(() => caches.keys());
      if (caches.length === 1 && caches[0] === `sumstars-${version}`) break;
      await page.waitForTimeout(100);
    }
    assert.deepEqual(caches, [`sumstars-${version}`], "only the new build is stored");
    // The next start.
    await open(() => page.goto(server.url, { waitUntil: "commit" }));
    const css = await page.evaluate(async () => (await fetch("page.css")).text());
    assert.ok(css.includes("the next build"), "the page has the new build's files");
    assert.ok(await onMenu(), "and the game starts on it");
  });

  test("once loaded, the game starts again with the network off", async () => {
    await offlineCopy();
    await context.setOffline(true);
    try {
      await reload();
      assert.ok(await onMenu(), "the menu shows offline");
      assert.equal(await value("store get StarAward"), `int ${stars}`, "and the stars are still there");
      const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
      assert.ok(controlled, "the service worker answered the page");
    } finally {
      await context.setOffline(false);
    }
  });

  test("a sticker bought in the book follows a finger and stays where it was put", async () => {
    await value("press stickerManager.stickerBookButton");
    const design = (await value("name stickerManager.shopSlots[0]/0")).replace(/^ShopItem/, "");
    await value(`press shopManager.purchaseButton ${design}`);
    assert.equal(await value("count tag:stickers"), "1", `${design} bought`);
    const [x0, y0] = (await value("world tag:stickers[0]")).split(" ").map(Number);
    const to = [x0 - 300, y0 + 200];
    await fingerDrag([x0, y0], to, 8);
    const near = (a) => {
      const [x, y] = a.replace(/^ok /, "").split(" ").map(Number);
      return Math.abs(x - to[0]) <= 4 && Math.abs(y - to[1]) <= 4;
    };
    await until("world tag:stickers[0]", near, "the sticker put down where the finger lifted");
    // Lifting the finger saves the page; the page is reloaded at once after that.
    const page0 = await value("get stickerBookManager.currentPageOnStickerAlbum");
    await until(`store get ${page0}/0`, (a) => a.startsWith("ok string "), "the page saved");
    const put = await value("world tag:stickers[0]");

    await reload();
    await value("press stickerManager.stickerBookButton");
    await until("count tag:stickers", (a) => a === "ok 1", "the sticker in the book after a reload");
    assert.equal(await value("world tag:stickers[0]"), put);
  });

  test("the browser's back is the game's back", async () => {
    await reload();
    await tap("name:AdditionButton");
    await until("scene", sceneIs("ac_diffuculty"), "adding was chosen");
    await page.goBack();
    await until("scene", sceneIs("aa_Main Menu"), "back on the menu");
    assert.equal(new URL(page.url()).origin, new URL(server.url).origin, "and still on the game's page");
  });

  test("where the private files are missing, progress is kept in local storage", async () => {
    await open(() => page.goto(`${server.url}?store=local`, { waitUntil: "commit" }));
    assert.equal(await page.evaluate(() => window.sumstars.storage), "local");
    await value("store set StarAward int 4321");
    await reload();
    assert.equal(await page.evaluate(() => window.sumstars.storage), "local");
    assert.equal(await value("store get StarAward"), "int 4321");
    assert.equal(await value("text starAchievementManager._starCountForeground"), "X 4321");
    await open(() => page.goto(server.url, { waitUntil: "commit" }));
  });

  test("where the browser blocks the site's data, the game tells a grown-up that nothing is saved", async () => {
    // Chromium's setting that blocks every site's data, in a profile of its own.
    const blockAll = { profile: { default_content_setting_values: { cookies: 2 } } };
    await inProfile("sumstars-chromium-blocked-", async () => {
      await open(() => page.goto(server.url, { waitUntil: "commit" }));
      assert.equal(await page.evaluate(() => window.sumstars.storage), "none");
      await until("shown name:SavingNoticeCard", (a) => a === "ok true", "the note for grown-ups");
      assert.equal(await value("text name:SavingNoticeWords"), "Progress can't be saved on this device right now.");
      await value("press SavingNotice.Close");
      assert.equal(await cornerStorageLine("This browser is not keeping any progress."), "This browser is not keeping any progress.");
      assert.equal(await page.evaluate(() => window.persistAsked), 0, "nothing to keep, nothing asked");
      // Stars won are lost with the page, as the note said (and as the driver
      // answers); after a reload the note says so again.
      assert.match(await drive("store set StarAward int 113"), /^error not saved yet/);
      await reload();
      assert.equal(await value("store get StarAward"), "int 100");
      await until("shown name:SavingNoticeCard", (a) => a === "ok true", "the note again after a reload");
    }, blockAll);
  });

  test("held upright, the page asks to turn the phone", async () => {
    const turn = page.getByRole("dialog", { name: "Turn your phone" });
    assert.equal(await turn.isVisible(), false, "not while the phone is on its side");
    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    try {
      await turn.waitFor({ state: "visible", timeout: STEP_TIMEOUT_MS });
      if (process.env.WEB_SHOTS) {
        await page.waitForTimeout(300);
        await page.screenshot({ path: join(process.env.WEB_SHOTS, "web-phone-upright.png") });
      }
    } finally {
      await page.setViewportSize(PHONE);
    }
    await turn.waitFor({ state: "hidden", timeout: STEP_TIMEOUT_MS });
  });

  test("nothing went wrong on the page", () => {
    assert.deepEqual(problems, []);
  });
});
