// Built only with the Android NDK.
#ifdef __ANDROID__

#include "engine/platform/android/AndroidDevice.h"

#include <SDL.h>
#include <SDL_system.h>

#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Written with dots, as ClassLoader.loadClass expects; FindClass and method signatures use slashes
// instead.
constexpr const char* VIBRATION_CLASS = "com.tavlin07.utilslibrary.Utils";

// A JNIEnv belongs to one thread, so it is fetched for each use and not kept in a member.
JNIEnv* Env() {
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

// True (and the exception cleared) when the last Java call threw.
bool Threw(JNIEnv* env) {
    // Most JNI calls are not allowed while an exception is pending, so it has to be cleared before
    // the code goes on, even when the failure itself is tolerated.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

// Local references of one call, released when it ends.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : env(env) {}
    ~LocalRefs() {
        for (int i = 0; i < count; ++i) {
            env->DeleteLocalRef(refs[i]);
        }
    }
    // Returns the reference it was given, so calls can be wrapped in place. Null is not recorded.
    // Past MAX entries a reference is still returned but no longer released here; the longest use,
    // ConnectVibrationLibrary, keeps 7 of the 16.
    template <class T>
    T Keep(T ref) {
        if (ref && count < MAX) {
            refs[count++] = ref;
        }
        return ref;
    }

private:
    static constexpr int MAX = 16;
    JNIEnv* env;
    jobject refs[MAX] = {};
    int count = 0;
};

// Classes of the app (not of the system) must be found through the activity's class loader,
// since the main thread was attached from native code.
jclass LoadAppClass(JNIEnv* env, LocalRefs& refs, jobject activity, const char* name) {
    jclass activityClass = refs.Keep(env->GetObjectClass(activity));
    jmethodID getLoader =
        env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    // If the lookup failed, its exception is still pending, so the Java call is skipped and Threw
    // below clears it.
    jobject loader = getLoader ? refs.Keep(env->CallObjectMethod(activity, getLoader)) : nullptr;
    if (Threw(env) || !loader) {
        return nullptr;
    }
    // ClassLoader is a system class, so plain FindClass can find it from a natively attached
    // thread.
    jclass loaderClass = refs.Keep(env->FindClass("java/lang/ClassLoader"));
    jmethodID loadClass =
        env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring className = refs.Keep(env->NewStringUTF(name));
    auto cls = static_cast<jclass>(refs.Keep(env->CallObjectMethod(loader, loadClass, className)));
    return Threw(env) ? nullptr : cls;
}

}  // namespace

AndroidDevice::AndroidDevice() {
    ConnectVibrationLibrary();
}

AndroidDevice::~AndroidDevice() {
    // A global reference outlives its creating call and keeps the Java object alive until it is
    // deleted here.
    if (plugin) {
        if (JNIEnv* env = Env()) {
            env->DeleteGlobalRef(plugin);
        }
    }
}

// Runs a chain of lookups: activity, app class, factory method, Vibrate method, instance. A
// failure at one step logs a warning and leaves `plugin` null, which turns Vibrate into a no-op
// and leaves the rest of the device working.
void AndroidDevice::ConnectVibrationLibrary() {
    JNIEnv* env = Env();
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) {
        Log::Warning("DEVICE: no Android activity; vibration is off");
        return;
    }
    LocalRefs refs(env);
    // SDL hands out the activity as a local reference that the caller must release.
    refs.Keep(activity);
    jclass utils = LoadAppClass(env, refs, activity, VIBRATION_CLASS);
    if (!utils) {
        Log::Warning("DEVICE: {} is not in the app; vibration is off", VIBRATION_CLASS);
        return;
    }
    // The library takes the activity as an Activity or as a Context.
    jmethodID create = nullptr;
    for (const char* signature : {"(Landroid/app/Activity;)Lcom/tavlin07/utilslibrary/Utils;",
                                  "(Landroid/content/Context;)Lcom/tavlin07/utilslibrary/Utils;"}) {
        create = env->GetStaticMethodID(utils, "createInstance", signature);
        // A signature that does not exist raises NoSuchMethodError; Threw clears it so that the
        // next signature can be tried.
        if (!Threw(env) && create) {
            break;
        }
        create = nullptr;
    }
    vibrate = env->GetMethodID(utils, "Vibrate", "(II)V");
    // Threw stands first so that it runs in every case and clears a failed Vibrate lookup.
    if (Threw(env) || !create || !vibrate) {
        Log::Warning("DEVICE: {} lacks createInstance or Vibrate; vibration is off",
                     VIBRATION_CLASS);
        vibrate = nullptr;
        return;
    }
    jobject instance = refs.Keep(env->CallStaticObjectMethod(utils, create, activity));
    if (Threw(env) || !instance) {
        Log::Warning("DEVICE: {}.createInstance failed; vibration is off", VIBRATION_CLASS);
        return;
    }
    // The local reference dies with `refs` at the end of this function, so the member needs a
    // global one. Holding the instance also keeps its class loaded, which keeps the `vibrate`
    // method ID valid.
    plugin = env->NewGlobalRef(instance);
}

void AndroidDevice::Vibrate(int milliseconds, int amplitude) {
    JNIEnv* env = Env();
    if (!plugin || !vibrate || !env) {
        return;
    }
    env->CallVoidMethod(plugin, vibrate, static_cast<jint>(milliseconds),
                        static_cast<jint>(amplitude));
    // The result is ignored on purpose: a failed vibration is harmless, but its exception must not
    // stay pending for the next JNI call.
    Threw(env);
}

// SDL drives the phone's own vibrator as a rumble motor.
void AndroidDevice::VibrateDefault() {
    haptic.Rumble(DEFAULT_VIBRATION_MS, 255);
}

void AndroidDevice::ShowToast(std::string_view text) {
    // Asks for a short toast at the system's default position; the copy supplies the terminator
    // that SDL needs.
    SDL_AndroidShowToast(std::string(text).c_str(), 0, -1, 0, 0);
}

bool AndroidDevice::OpenURL(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        Log::Warning("DEVICE: refused to open {:?}", address);
        return false;
    }
    // SDL_OpenURL returns 0 on success.
    return SDL_OpenURL(std::string(address).c_str()) == 0;
}

// Queues a quit event instead of ending the process, so the run ends only once the event is read
// from SDL's queue.
void AndroidDevice::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

std::string AndroidDevice::GetLanguage() {
    return PreferredLanguage();
}

std::string AndroidDevice::GetDeviceId() {
    const char* storage = SDL_AndroidGetInternalStoragePath();
    // SDL may return null here, which is replaced by an empty path.
    return StoredDeviceId(storage ? storage : "");
}

// getPackageManager().getLaunchIntentForPackage(name) != null
bool AndroidDevice::IsAppInstalled(std::string_view packageName) {
    JNIEnv* env = Env();
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (packageName.empty() || !env || !activity) {
        return false;
    }
    LocalRefs refs(env);
    refs.Keep(activity);
    jclass activityClass = refs.Keep(env->GetObjectClass(activity));
    jmethodID getManager = env->GetMethodID(activityClass, "getPackageManager",
                                            "()Landroid/content/pm/PackageManager;");
    jobject manager = getManager ? refs.Keep(env->CallObjectMethod(activity, getManager)) : nullptr;
    if (Threw(env) || !manager) {
        return false;
    }
    jclass managerClass = refs.Keep(env->GetObjectClass(manager));
    jmethodID launchIntent = env->GetMethodID(managerClass, "getLaunchIntentForPackage",
                                              "(Ljava/lang/String;)Landroid/content/Intent;");
    if (Threw(env) || !launchIntent) {
        return false;
    }
    jstring name = refs.Keep(env->NewStringUTF(std::string(packageName).c_str()));
    jobject intent = name ? refs.Keep(env->CallObjectMethod(manager, launchIntent, name)) : nullptr;
    // Threw runs first, so an exception from the string creation or the query is cleared and
    // counts as not installed.
    return !Threw(env) && intent != nullptr;
}

}  // namespace Engine

#endif
