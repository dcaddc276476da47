// The platform's handle manager: handle types registered by number, each with a record size, a most
// number of live handles, and the functions run on a new record and on a record that goes away.
#pragma once

#include <cstddef>

struct HandleTypeDesc {
    const char* name = "";
    size_t recordSize = 0;
    int maxHandles = 0;
    int (*init)(void* record) = nullptr;   // run on a new, cleared record; non-zero refuses the handle
    int (*close)(void* record) = nullptr;  // run on a record when its handle is deleted or its type torn down
};

// 0, or -1 when the type is registered already (or its record size or handle limit is not positive).
int RegisterHandleType(int type, const HandleTypeDesc& desc);
// Runs the close function on every live record of the type and frees them; 0, or -1 when the type is
// not registered.
int UnregisterHandleType(int type);
// A new handle (1 or above) with a cleared record, or -1 (type not registered, maxHandles live, no memory).
int CreateHandle(int type);
// The record of a live handle, or nullptr.
void* HandleRecord(int type, int handle);
// Runs the close function on the record and frees it; 0, or -1 for a handle that is not live.
int DeleteHandle(int type, int handle);
