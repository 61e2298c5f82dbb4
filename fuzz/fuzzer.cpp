// One fuzz target: the decoder that FUZZ_DECODER names, over each input libFuzzer makes.

#include "decoders.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_DECODER(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
