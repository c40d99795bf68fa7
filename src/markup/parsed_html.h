#pragma once

#include <QByteArray>
#include <gumbo.h>
#include <memory>
#include <vector>

// An HTML text parsed by libgumbo. The parser's many small blocks come from an arena that is
// released whole with the tree, which spares the allocator most of its work.
class ParsedHtml {
public:
    // The text must outlive the tree: nodes point into it.
    explicit ParsedHtml(const QByteArray& utf8);
    ParsedHtml(const ParsedHtml&) = delete;
    ParsedHtml& operator=(const ParsedHtml&) = delete;

    const GumboOutput& output() const { return *output_; }

private:
    static void* allocate(void* arena, size_t size);
    static void release(void* arena, void* block);

    std::vector<std::unique_ptr<char[]>> chunks_;
    char* next_ = nullptr;
    size_t left_ = 0;
    GumboOutput* output_ = nullptr;
};
