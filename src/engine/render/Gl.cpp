/*
 * Wraps the OpenGL ES objects that drawing needs: programs, textures, vertex streams and
 * framebuffers. Everything here needs a current context. A scene is drawn into the multisampled
 * GlSceneTarget, and ResolveInto then averages it into the plain texture of a GlTarget. Where the
 * context allows it, the scene's samples live in a texture that shaders can read themselves;
 * CanReadSamples decides that for the constructor.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl31.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr int kLongestLog = 1024;

void Attach(GLuint program, GLenum stage, std::string_view source, GlProgram::Version version) {
    const GLuint shader = glCreateShader(stage);
    // The version line must come first in a shader, so sources are passed without one of their own
    // and without a default float precision.
    const std::string whole =
        fmt::format("#version {} es\nprecision highp float;\n{}", static_cast<int>(version), source);
    const char* text = whole.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLongestLog] = {};
    glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes when the program lets go of it. Doing this
    // before the throw covers the failing case too.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

// Acts on whichever texture is bound, so callers bind theirs first.
void SetSampling(GLint filter, GLint wrap) {
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, name, filter);
    for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, name, wrap);
}

GLint Limit(GLenum name) {
    // Stays 0 if the context does not know the name, since a failed query writes nothing.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

bool IsSoftwareGl() {
    // These are the names of Mesa's software renderers.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

bool CanReadSamples() {
    // Pairs compare the major number first, so 3.0 fails while 3.1 and 3.2 pass. The sample limit
    // is asked for only after that, as it does not exist before 3.1.
    const std::pair version(Limit(GL_MAJOR_VERSION), Limit(GL_MINOR_VERSION));
    return version >= std::pair(3, 1) && Limit(GL_MAX_COLOR_TEXTURE_SAMPLES) >= GlSceneTarget::kSamples;
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, Version version)
    : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, vertexSource, version);
    Attach(id_, GL_FRAGMENT_SHADER, fragmentSource, version);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLongestLog] = {};
    glGetProgramInfoLog(id_, kLongestLog, nullptr, log);
    throw std::runtime_error(std::string("a shader does not link: ") + log);
}

GlTexture::GlTexture(int width, int height) {
    glGenTextures(1, &id_);
    Bind();
    // The storage has one level and a fixed size. Without mipmaps, the minifying filter must be
    // one that uses none.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void GlTexture::MakeTiled() const {
    Bind();
    SetSampling(GL_NEAREST, GL_REPEAT);
}

void GlTexture::Write(int x, int y, int width, int height, const void* pixels) const {
    Bind();
    // Expects width * height * 4 bytes. Rows of four-byte pixels fit the default row alignment, so
    // they need no padding.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlStream::GlStream(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // The vertex array remembers this binding, which is why Draw binds only the vertex buffer
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    GLuint location = 0;
    // Locations follow the order of the list, from 0, and the shader's inputs must match it. Types
    // other than float are normalised: a byte of 255 arrives as 1.
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
    // Unbound so that an index buffer bound later elsewhere does not end up in this array.
    glBindVertexArray(0);
}

GlStream::~GlStream() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(2, buffers_);
}

void GlStream::Draw(std::span<const std::byte> vertices, std::span<const uint32_t> indices) const {
    if (indices.empty()) return;
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // Replaces the whole store at each draw, so sizes may differ from call to call and the driver
    // need not wait for a draw that still reads the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;
    triangles += static_cast<int>(indices.size() / 3);
}

GlTarget::GlTarget(int width, int height) : width(width), height(height), texture(width, height) {
    // The texture exists by now, as members are built before this body runs.
    glGenFramebuffers(1, &id_);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glViewport(0, 0, width, height);
}

GlSceneTarget::GlSceneTarget(int width, int height) : width(width), height(height) {
    // All attachments of a framebuffer need the same number of samples, so depth and colour share
    // this one.
    const int samples = std::min(kSamples, Limit(GL_MAX_SAMPLES));
    glGenFramebuffers(1, &id_);
    glGenRenderbuffers(2, buffers_);
    Bind();
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    // Without readable samples the colour goes to a renderbuffer, which can only be resolved, and
    // `samples_` gets no texture.
    if (!CanReadSamples()) {
        attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        return;
    }
    glGenTextures(1, &samples_);
    BindSamples();
    // The last argument fixes the sample positions, which is required when a texture shares a
    // framebuffer with a renderbuffer, as the depth is here.
    glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, samples_, 0);
}

GlSceneTarget::~GlSceneTarget() {
    glDeleteFramebuffers(1, &id_);
    glDeleteRenderbuffers(2, buffers_);
    glDeleteTextures(1, &samples_);
}

void GlSceneTarget::BindSamples() const { glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, samples_); }

void GlSceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glViewport(0, 0, width, height);
}

void GlSceneTarget::ResolveInto(const GlTarget& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Id());
    // Resolving cannot scale, so the target must be at least this large. Only colour is copied.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the target bound for both reading and drawing, with its viewport set, so drawing can
    // go on over the resolved picture.
    target.Bind();
}
