// A small static server for the browser build's site, for trying it and for
// measure.mjs: `node src/platform/web/tools/serve.mjs [build-web/site] [port]`.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".mjs": "text/javascript",
    ".js": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".wav": "audio/wav",
    ".ttf": "font/ttf",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".md": "text/plain; charset=utf-8",
};

// Serves `root` on 127.0.0.1; gzip where the browser asks for it. Resolves to the server.
export function serve(root, port = 0) {
    root = path.resolve(root);
    const server = http.createServer((req, res) => {
        const url = new URL(req.url, "http://localhost");
        let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
        if (!file.startsWith(root)) {
            res.writeHead(403).end();
            return;
        }
        if (url.pathname.endsWith("/")) file = path.join(file, "index.html");
        fs.readFile(file, (err, data) => {
            if (err) {
                res.writeHead(404).end();
                return;
            }
            const type = TYPES[path.extname(file)] || "application/octet-stream";
            const gzip = /\bgzip\b/.test(req.headers["accept-encoding"] || "") && !type.startsWith("image/png");
            const headers = { "Content-Type": type, "Cache-Control": "no-cache" };
            if (gzip) {
                headers["Content-Encoding"] = "gzip";
                data = zlib.gzipSync(data, { level: 6 });
            }
            res.writeHead(200, headers).end(data);
        });
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2] || "build-web/site", Number(process.argv[3] || 8080));
    console.log(`serving on http://127.0.0.1:${server.address().port}/`);
}
