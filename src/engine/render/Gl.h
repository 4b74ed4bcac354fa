#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

/// Owners of OpenGL objects. Each needs the window's context for its whole life.
class GlResource {
public:
    GlResource() = default;
    GlResource(const GlResource&) = delete;
    GlResource& operator=(const GlResource&) = delete;
};

/// Whether the CPU does the drawing.
bool IsSoftwareGl();
/// Whether a shader can read the samples of a multisampled picture, which came with OpenGL ES 3.1.
bool CanReadSamples();

class GlProgram : GlResource {
public:
    enum class Version { Es30 = 300, Es31 = 310 };

    /// The sources come without a version or precision line. Throws with the compiler's log.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, Version version = Version::Es30);
    ~GlProgram() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

/// RGBA, filtered and clamped.
class GlTexture : GlResource {
public:
    GlTexture(int width, int height);
    ~GlTexture() { glDeleteTextures(1, &id_); }

    void Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
    /// Unfiltered and repeating from now on.
    void MakeTiled() const;
    void Write(int x, int y, int width, int height, const void* pixels) const;
    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

/// Triangles that are sent anew for each draw.
class GlStream : GlResource {
public:
    /// Floats, or bytes read as 0 to 1. Attribute i is the shader's location i.
    struct Attribute {
        int count;
        GLenum type;
        size_t offset;
    };

    GlStream(size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~GlStream();

    void Draw(std::span<const std::byte> vertices, std::span<const uint32_t> indices) const;

    /// Totals since the renderer began its frame.
    static inline int drawCalls = 0;
    static inline int triangles = 0;

private:
    GLuint array_ = 0;
    GLuint buffers_[2] = {};
};

/// A texture that is drawn into.
class GlTarget : GlResource {
public:
    GlTarget(int width, int height);
    ~GlTarget() { glDeleteFramebuffers(1, &id_); }

    void Bind() const;
    GLuint Id() const { return id_; }

    const int width;
    const int height;
    const GlTexture texture;

private:
    GLuint id_ = 0;
};

/// A multisampled picture with depth.
class GlSceneTarget : GlResource {
public:
    static constexpr int kSamples = 4;

    GlSceneTarget(int width, int height);
    ~GlSceneTarget();

    void Bind() const;
    /// Leaves `target` bound.
    void ResolveInto(const GlTarget& target) const;
    /// As the texture of a `sampler2DMS`. Only where `CanReadSamples`.
    void BindSamples() const;

    const int width;
    const int height;

private:
    GLuint id_ = 0;
    GLuint buffers_[2] = {};
    GLuint samples_ = 0;
};
