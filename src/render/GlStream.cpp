/*
 * Keeps CPU-written float vertices, and optionally indices, in GL buffers and draws them as
 * triangles. The constructor records the vertex layout in a vertex array; the uploads then replace
 * buffer contents, and the draws bind that array. Copies of the last uploads let unchanged data be
 * skipped.
 */
#include "render/GlStream.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace wl {

GlStream::GlStream(std::initializer_list<int> attributes) {
    for (int n : attributes) stride_ += n;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    GLuint location = 0;
    size_t offset = 0;
    for (int n : attributes) {
        // Attributes are interleaved: {3, 4} gives a stride of 7 floats (28 bytes), location 0 at
        // byte 0 and location 1 at byte 12. The pointer call captures the buffer bound at that
        // moment, so vbo_ must be bound first.
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, n, GL_FLOAT, GL_FALSE, GLsizei(stride_ * sizeof(float)),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        ++location;
        offset += size_t(n);
    }
    glBindVertexArray(0);
}

GlStream::~GlStream() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlStream::upload(const std::vector<float>& floats) {
    // A still UI makes the same vertices frame after frame; the buffer already holds them.
    if (floats == uploaded_) return;
    uploaded_ = floats;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = floats.size() * sizeof(float);
    // Fresh storage each time (orphaning), so the write never waits on a draw still reading it.
    capacity_ = std::max(bytes, capacity_);
    // Capacity only grows: 400 bytes followed by 240 still allocates 400. The tail is then
    // undefined, so draws must stay within the uploaded vertices.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), floats.data());
}

void GlStream::draw(GLint first, GLsizei count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, first, count);
}

static_assert(std::is_same_v<GLuint, uint32_t>, "indices are uploaded as they are kept");

void GlStream::uploadIndices(const std::vector<uint32_t>& indices) {
    if (indices == uploadedIndices_) return;
    uploadedIndices_ = indices;
    glBindVertexArray(vao_);
    if (!ibo_) glGenBuffers(1, &ibo_);
    // Bound while the vertex array is, the index buffer becomes part of it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const size_t bytes = indices.size() * sizeof(GLuint);
    indexCapacity_ = std::max(bytes, indexCapacity_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCapacity_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(bytes), indices.data());
    // Unbound so that a later index buffer binding elsewhere cannot replace this one in the vertex
    // array.
    glBindVertexArray(0);
}

void GlStream::drawIndexed() const {
    if (uploadedIndices_.empty()) return;
    glBindVertexArray(vao_);
    // The count comes from the kept copy, and nullptr means offset 0 in the index buffer.
    glDrawElements(GL_TRIANGLES, GLsizei(uploadedIndices_.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace wl
