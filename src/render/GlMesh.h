#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "render/MeshData.h"

namespace wl {

// A mesh uploaded once: its distinct corners (positions, normals and paint slots) in one vertex
// buffer, its triangles as indices into them.
class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void draw() const;
    // Floats per instance: a world matrix (16), then the two paints (4 + 4).
    static constexpr int kInstanceFloats = 24;
    // Draws one copy per instance in INSTANCES (kInstanceFloats each) in one call.
    void drawInstances(const std::vector<float>& instances);

private:
    void enableInstances();

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLuint instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    GLsizei count_ = 0;
};

// A stream of vertices rewritten every frame (particles, UI quads).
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
    void draw(GLint first, GLsizei count) const;
    int floatsPerVertex() const { return stride_; }

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    int stride_ = 0;
    size_t capacity_ = 0;
    std::vector<float> uploaded_;
};

}  // namespace wl
