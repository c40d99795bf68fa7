#pragma once

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <zlib.h>

// Hostile and plain picture files for measuring: built in memory, quick to make.

// A gzip stream of head, fill blanks and tail, packed as it goes so that a
// stream unpacking to gigabytes never is held whole.
inline QByteArray gzipWithFill(const QByteArray& head, qint64 fill, const QByteArray& tail,
                               int level = Z_BEST_SPEED) {
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray packed;
    QByteArray out(1 << 16, Qt::Uninitialized);
    const auto pack = [&](const QByteArray& in, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = uInt(in.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            packed.append(out.constData(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    pack(head, Z_NO_FLUSH);
    const QByteArray block(1 << 20, ' ');
    for (qint64 left = fill; left > 0; left -= block.size())
        pack(left >= block.size() ? block : block.left(left), Z_NO_FLUSH);
    pack(tail, Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

inline QByteArray pngChunk(const char* type, const QByteArray& data) {
    QByteArray chunk = QByteArray(type) + data;
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))),
        crc.data());
    return length + chunk + crc;
}

// A PNG that claims the given size, with the first row of its pixels only: a few hundred
// bytes however large the claim.
inline QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 0; // grey
    const QByteArray row =
        QByteArray(1, '\0') + QByteArray(qsizetype(std::min<quint32>(width, 64)), '\x80');
    QByteArray packed(int(compressBound(uLong(row.size()))), Qt::Uninitialized);
    uLongf packedSize = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(row.constData()), uLong(row.size()));
    packed.truncate(qsizetype(packedSize));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", packed) + pngChunk("IEND", {});
}
