// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Hall of Fame table loader. Whatever loads must save and load again to
// the same table, and save to the same bytes a second time; and any table of
// records (names and dates of any UTF-16, cut to the limits) must come back
// from its file exactly.
#include "codepoints.h"
#include "recordstore.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using famery::Record;
using famery::RecordStore;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void loadedTablesRoundTrip(const QByteArray& bytes)
{
    const std::optional<QList<Record>> rows = RecordStore::parse(bytes);
    if (!rows)
        return;
    if (rows->size() > RecordStore::MaxRows)
        fail("more rows loaded than a table holds");
    const QByteArray saved = RecordStore::serialize(*rows);
    const std::optional<QList<Record>> again = RecordStore::parse(saved);
    if (!again || *again != *rows)
        fail("a loaded table does not load again to itself");
    if (RecordStore::serialize(*again) != saved)
        fail("saving a table twice gives different files");
}

// A text cut to its limit: a prefix, as long as the limit allows, never
// ending in half a surrogate pair.
QString cut(const QString& full, int max)
{
    const QString kept = famery::leftCodePoints(full, max);
    if (!full.startsWith(kept))
        fail("a cut text is not the start of the text");
    if (famery::codePointCount(kept) != std::min<qsizetype>(max, famery::codePointCount(full)))
        fail("a cut text keeps the wrong number of code points");
    if (kept.size() < full.size() && !kept.isEmpty() && kept.back().isHighSurrogate() &&
        full[kept.size()].isLowSurrogate())
        fail("a cut split a surrogate pair");
    return kept;
}

// The input read as records: two bytes of score, then name and date as raw
// UTF-16 units up to a 0xFFFF separator, so lone surrogates and controls come
// up as often as letters.
QList<Record> recordsFrom(const QByteArray& bytes)
{
    QList<Record> rows;
    qsizetype i = 0;
    const auto unit = [&](qsizetype at) {
        return static_cast<char16_t>(static_cast<uint8_t>(bytes[at]) |
                                     static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    const auto text = [&] {
        QString out;
        while (i + 1 < bytes.size()) {
            const char16_t u = unit(i);
            i += 2;
            if (u == 0xFFFF)
                break;
            out += QChar(u);
        }
        return out;
    };
    while (i + 1 < bytes.size() && rows.size() < RecordStore::MaxRows) {
        Record r;
        r.score = static_cast<int16_t>(unit(i));
        i += 2;
        r.name = cut(text(), RecordStore::MaxNameLength);
        r.date = cut(text(), RecordStore::MaxDateLength);
        rows.append(r);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Record& a, const Record& b) { return a.score > b.score; });
    return rows;
}

void recordsRoundTrip(const QByteArray& bytes)
{
    const QList<Record> rows = recordsFrom(bytes);
    const std::optional<QList<Record>> back = RecordStore::parse(RecordStore::serialize(rows));
    if (!back)
        fail("a saved table does not load");
    if (*back != rows)
        fail("a saved table loads to other records");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 2 * RecordStore::MaxFileSize)
        return -1; // refused unread by the loader: only slows the fuzzer down
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    loadedTablesRoundTrip(bytes);
    recordsRoundTrip(bytes);
    return 0;
}
