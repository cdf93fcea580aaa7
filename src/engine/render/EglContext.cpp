/*
 * Sets up a windowless desktop OpenGL 3.3 core context through EGL and makes it current on the
 * calling thread. Create goes from library to platform to display to context; a step that fails
 * fills error, gives back what was acquired before it and returns null. The object takes over
 * display and context only once every step has succeeded, and its destructor lets go of them in
 * reverse order.
 */
#include "engine/render/detail/EglContext.h"

#include <epoxy/egl.h>

namespace vz::detail {

std::unique_ptr<EglContext> EglContext::Create(std::string& error) {
    // Every call below is checked for first: libepoxy aborts on a function nobody provides.
    if (!epoxy_has_egl()) {
        error = "no EGL library";
        return nullptr;
    }
    // Client extensions are asked for without a display, as none exists yet.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless") ||
        !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_base")) {
        error = "EGL has no surfaceless platform";
        return nullptr;
    }
    EGLDisplay dpy = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) {
        error = "eglInitialize failed";
        return nullptr;
    }
    // These belong to the display and can only be asked for after eglInitialize.
    if (!epoxy_has_egl_extension(dpy, "EGL_KHR_no_config_context") ||
        !epoxy_has_egl_extension(dpy, "EGL_KHR_surfaceless_context") || !eglBindAPI(EGL_OPENGL_API)) {
        eglTerminate(dpy);
        error = "EGL cannot make a desktop OpenGL context without a surface";
        return nullptr;
    }
    const EGLint attrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                            EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attrs);
    if (ctx == EGL_NO_CONTEXT) {
        eglTerminate(dpy);
        error = "eglCreateContext failed (" + std::to_string(eglGetError()) + ")";
        return nullptr;
    }
    if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
        eglDestroyContext(dpy, ctx);
        eglTerminate(dpy);
        error = "eglMakeCurrent failed";
        return nullptr;
    }
    auto c = std::unique_ptr<EglContext>(new EglContext());
    c->display_ = dpy;
    c->context_ = ctx;
    return c;
}

EglContext::~EglContext() {
    auto dpy = static_cast<EGLDisplay>(display_);
    // A context that is still current would only be marked by eglDestroyContext and live on, so it
    // is unbound first.
    eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, static_cast<EGLContext>(context_));
    eglTerminate(dpy);
}

}  // namespace vz::detail
