// The rows that cross between the game and its database, in the game's own form
// (StoreCodec.h): entries of a kind byte and fields; little-endian 32-bit numbers,
// texts as a 32-bit length and their UTF-8 bytes.
//   0 int key int32 · 1 float key float32 · 2 string key text
//   3 record table id text · 4 unrecord table id · 5 clear "" (empties the database)
const encoder = new TextEncoder();
const decoder = new TextDecoder();

export const Kind = { Int: 0, Float: 1, String: 2, Record: 3, Unrecord: 4, Clear: 5 };

export function decode(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const out = [];
    let at = 0;
    const u32 = () => {
        if (at + 4 > bytes.length) throw new Error("a cut entry");
        const v = view.getUint32(at, true);
        at += 4;
        return v;
    };
    // Texts stay bytes: a stored string may hold any bytes, and SQLite keeps them as TEXT.
    const text = () => {
        const n = u32();
        if (at + n > bytes.length) throw new Error("a cut entry");
        const t = bytes.subarray(at, at + n);
        at += n;
        return t;
    };
    while (at < bytes.length) {
        const kind = bytes[at++];
        const key = text();
        if (kind === Kind.Int) out.push({ kind, key, value: view.getInt32((u32(), at - 4), true) });
        else if (kind === Kind.Float) out.push({ kind, key, value: view.getFloat32((u32(), at - 4), true) });
        else if (kind === Kind.String) out.push({ kind, key, value: text() });
        else if (kind === Kind.Record) out.push({ kind, key, id: text(), value: text() });
        else if (kind === Kind.Unrecord) out.push({ kind, key, id: text() });
        else if (kind === Kind.Clear) out.push({ kind, key });
        else throw new Error("an entry of unknown kind " + kind);
    }
    return out;
}

export class Encoder {
    constructor() {
        this.parts = [];
        this.size = 0;
    }
    #push(u8) {
        this.parts.push(u8);
        this.size += u8.length;
    }
    #u32(v, signed = false) {
        const b = new Uint8Array(4);
        const view = new DataView(b.buffer);
        if (signed) view.setInt32(0, v, true);
        else view.setUint32(0, v, true);
        this.#push(b);
    }
    #text(t) {
        const bytes = typeof t === "string" ? encoder.encode(t) : t;
        this.#u32(bytes.length);
        this.#push(bytes);
    }
    entry(kind, key, value, id) {
        this.#push(Uint8Array.of(kind));
        this.#text(key);
        if (kind === Kind.Int) this.#u32(value, true);
        else if (kind === Kind.Float) {
            const b = new Uint8Array(4);
            new DataView(b.buffer).setFloat32(0, value, true);
            this.#push(b);
        } else if (kind === Kind.String) this.#text(value);
        else if (kind === Kind.Record) {
            this.#text(id);
            this.#text(value);
        }
    }
    bytes() {
        const out = new Uint8Array(this.size);
        let at = 0;
        for (const p of this.parts) {
            out.set(p, at);
            at += p.length;
        }
        return out;
    }
}

export const textOf = (bytes) => decoder.decode(bytes);
