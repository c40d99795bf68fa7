#pragma once

#include <QByteArray>
#include <QtEndian>
#include <zlib.h>

// Hostile and plain picture files for measuring: built in memory, quick to make.

// A gzip stream of head, fill times the byte filler and tail, packed as it goes so that a
// stream unpacking to gigabytes never is held whole.
inline QByteArray gzipWithFill(const QByteArray& head, qint64 fill, const QByteArray& tail,
                               char filler = ' ') {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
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
    const QByteArray block(1 << 20, filler);
    for (qint64 left = fill; left > 0; left -= block.size())
        pack(left >= block.size() ? block : block.left(left), Z_NO_FLUSH);
    pack(tail, Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

// The signature and header chunk of a PNG of the given size, without pixel data.
inline QByteArray pngHeader(quint32 width, quint32 height) {
    QByteArray chunk("IHDR");
    chunk.append(4 + 4 + 5, '\0');
    qToBigEndian(width, chunk.data() + 4);
    qToBigEndian(height, chunk.data() + 8);
    chunk[12] = 8; // bit depth
    chunk[13] = 6; // RGBA
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray length(4, '\0');
    qToBigEndian(quint32(13), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))),
        crc.data());
    return png + length + chunk + crc;
}
