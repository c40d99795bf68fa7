/*
 * Parses UTF-8 text with libgumbo and routes every parser allocation to a bump allocator owned by
 * the ParsedHtml object. allocate carves aligned blocks out of chunks of at least 1 MiB, release
 * does nothing, and the chunks are freed together when the object is destroyed.
 */
#include "markup/parsed_html.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr size_t chunkSize = 1 << 20;
constexpr size_t alignment = alignof(std::max_align_t);

} // namespace

ParsedHtml::ParsedHtml(const QByteArray& utf8) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &ParsedHtml::allocate;
    options.deallocator = &ParsedHtml::release;
    // The parser hands this pointer back to allocate, which is why the object must stay where it
    // is and copying is deleted.
    options.userdata = this;
    options.max_errors = 0;
    output_ =
        gumbo_parse_with_options(&options, utf8.constData(), static_cast<size_t>(utf8.size()));
}

void* ParsedHtml::allocate(void* arena, size_t size) {
    auto* self = static_cast<ParsedHtml*>(arena);
    // The size is rounded up to a multiple of max_align_t's alignment; with 16, a request for 13
    // bytes takes 16. A request larger than a chunk gets a chunk of its own size, and the unused
    // rest of the previous chunk is abandoned.
    size = (size + alignment - 1) & ~(alignment - 1);
    if (size > self->left_) {
        const size_t length = std::max(size, chunkSize);
        self->chunks_.push_back(std::make_unique_for_overwrite<char[]>(length));
        self->next_ = self->chunks_.back().get();
        self->left_ = length;
    }
    void* block = self->next_;
    self->next_ += size;
    self->left_ -= size;
    return block;
}

void ParsedHtml::release(void*, void*) {
    // Blocks go back with their chunk when the tree goes.
}
