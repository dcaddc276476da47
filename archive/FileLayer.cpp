#include "archive/FileLayer.h"

#include <cstring>

namespace {
char16_t archiveExtension[64];
size_t archiveExtensionLength = 0;

const FileLayerProvider archiveLayerProvider = {GetArchiveFileFunctions(), InitArchiveDirectoryLayer,
                                                TermArchiveDirectoryLayer};
}  // namespace

int SetArchiveExtension(const char* extension) {
    char16_t wide[2048 / 2] = {};
    size_t written = 0;
    size_t length = extension ? std::strlen(extension) : 0;
    if (!ConvertCodePage(extension, length, kNarrowCodePage, wide, sizeof wide - 2, kWideCodePage, &written))
        written = 0;
    wide[written / 2] = 0;
    return SetArchiveExtensionWide(wide);
}

int SetArchiveExtensionWide(const char16_t* extension) {
    size_t length = WideStringLength(extension);
    if (length == 0 || length >= 64) {
        archiveExtensionLength = 0;
        archiveExtension[0] = 0;
    } else {
        std::memcpy(archiveExtension, extension, length * 2);
        archiveExtension[length] = 0;
        archiveExtensionLength = length;
    }
    RegisterFileLayerProvider(&archiveLayerProvider);
    return 0;
}

// First cut: the layer serves loose files only until the archive routing lands.
int InitArchiveDirectoryLayer() { return 0; }
int TermArchiveDirectoryLayer() { return 0; }
const StreamFunctionTable* GetArchiveFileFunctions() { return GetStreamFunctionTable(); }
