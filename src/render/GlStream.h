#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace wl {

// Vertices the CPU writes, most of them every frame (particles, UI quads, the world's shapes; the
// water plane once), drawn as they come or through indices.
class GlStream {
public:
    // ATTRIBUTES: the float count of each attribute, in location order.
    GlStream(std::initializer_list<int> attributes);
    ~GlStream();
    GlStream(const GlStream&) = delete;
    GlStream& operator=(const GlStream&) = delete;

    // Uploads FLOATS (whole vertices), unless the buffer holds them already; draw() then draws
    // them as triangles, from FIRST for COUNT vertices.
    void upload(const std::vector<float>& floats);
    bool holds(const std::vector<float>& floats) const { return floats == uploaded_; }
    void draw(GLint first, GLsizei count) const;
    // The same for INDICES into the uploaded vertices, three a triangle.
    void uploadIndices(const std::vector<uint32_t>& indices);
    void drawIndexed() const;
    int floatsPerVertex() const { return stride_; }

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    int stride_ = 0;
    size_t capacity_ = 0;
    size_t indexCapacity_ = 0;
    std::vector<float> uploaded_;
    std::vector<uint32_t> uploadedIndices_;
};

}  // namespace wl
