#include "render/GlMesh.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace wl {

namespace {

// The triangle list as shared corners and indices: a face's triangles share the corners of its
// edges (same position, normal and paint), and a software renderer shades each shared corner
// once instead of once per triangle.
void shareCorners(const MeshData& data, std::vector<MeshVertex>& corners,
                  std::vector<GLuint>& indices) {
    std::map<std::array<float, 7>, GLuint> seen;
    for (const MeshVertex& v : data.vertices) {
        const std::array<float, 7> key = {v.position.x, v.position.y, v.position.z, v.normal.x,
                                          v.normal.y,   v.normal.z,   v.paint};
        auto [slot, added] = seen.try_emplace(key, GLuint(corners.size()));
        if (added) corners.push_back(v);
        indices.push_back(slot->second);
    }
}

}  // namespace

GlMesh::GlMesh(const MeshData& data) : count_(GLsizei(data.vertices.size())) {
    std::vector<MeshVertex> corners;
    std::vector<GLuint> indices;
    shareCorners(data, corners, indices);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(MeshVertex)), corners.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, paint)));
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

// Per instance: the matrix's four columns at locations 3..6, the paints at 7 and 8. Set up on
// first use, so meshes drawn one at a time (the water) carry no instance attributes.
void GlMesh::enableInstances() {
    glGenBuffers(1, &instanceVbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const auto stride = GLsizei(kInstanceFloats * sizeof(float));
    for (GLuint i = 0; i < 6; ++i) {
        const GLuint location = 3 + i;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(size_t(i) * 4 * sizeof(float)));
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
}

void GlMesh::drawInstances(const std::vector<float>& instances) {
    const auto copies = GLsizei(instances.size() / kInstanceFloats);
    if (copies == 0) return;
    if (!instanceVbo_) enableInstances();
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const size_t bytes = instances.size() * sizeof(float);
    // Fresh storage each time, so the write never waits on last frame's draw.
    instanceCapacity_ = std::max(bytes, instanceCapacity_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances.data());
    glBindVertexArray(vao_);
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, copies);
}

GlStream::GlStream(std::initializer_list<int> attributes) {
    for (int n : attributes) stride_ += n;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    GLuint location = 0;
    size_t offset = 0;
    for (int n : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, n, GL_FLOAT, GL_FALSE, GLsizei(stride_ * sizeof(float)),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        ++location;
        offset += size_t(n);
    }
    glBindVertexArray(0);
}

GlStream::~GlStream() {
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
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), floats.data());
}

void GlStream::draw(GLint first, GLsizei count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, first, count);
}

}  // namespace wl
