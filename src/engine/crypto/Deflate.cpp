/*
 * Packs and unpacks raw deflate streams with zlib. Deflate and Inflate each set up a stream and
 * hand it, with the matching step and end functions, to Pump, which collects the output chunk by
 * chunk.
 */
#include "engine/crypto/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/crypto/Cipher.h"

namespace twofold {
namespace {

// A negative window size is zlib's way of asking for a raw stream.
constexpr int kRawWindow = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunkSize = 16384;

std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int status = Z_OK;
    // Z_OK asks for another round with an empty chunk. Input that stops too early ends the loop
    // with Z_BUF_ERROR, as no progress is possible.
    while (status == Z_OK) {
        char chunk[kChunkSize];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = kChunkSize;
        status = step(&stream, flush);
        output.append(chunk, kChunkSize - stream.avail_out);
    }
    // Comes before the throw, so that zlib's state is released on failure too.
    end(&stream);
    if (status != Z_STREAM_END) throw CryptoError(std::string("Bad deflate stream: ") + zError(status));
    return output;
}

}  // namespace

std::string Deflate(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    return Pump(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

std::string Inflate(std::string_view compressed) {
    z_stream stream{};
    inflateInit2(&stream, kRawWindow);
    return Pump(stream, compressed, inflate, Z_NO_FLUSH, inflateEnd);
}

}  // namespace twofold
