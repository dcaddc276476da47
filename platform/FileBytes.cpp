#include "platform/FileBytes.h"

#include <string>

#include "platform/host/StreamTable.h"

// Data files are read through the stream function table, so an archive that covers the path serves it.
bool ReadFileBytes(const char* path, std::vector<uint8_t>& out) {
    out.clear();
    if (!path || !*path) return false;
    std::u16string wide = Utf8ToWide(path);
    if (wide.empty()) return false;
    StreamHandle h = StreamOpen(wide.c_str(), 0, 1, 0);
    if (!h) return false;
    int64_t size = -1;
    if (StreamSeek(h, 0, 2) == 0) size = StreamTell(h);
    bool ok = size >= 0 && StreamSeek(h, 0, 0) == 0;
    if (ok && size > 0) {
        out.resize(static_cast<size_t>(size));
        ok = StreamRead(out.data(), 1, out.size(), h) == size;
    }
    StreamClose(h);
    if (!ok) out.clear();
    return ok;
}
