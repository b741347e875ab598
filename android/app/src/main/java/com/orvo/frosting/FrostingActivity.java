package com.orvo.frosting;

import org.libsdl.app.SDLActivity;

/** SDL's activity, loading the game's libmain.so after the SDL libraries it links. */
public class FrostingActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "main"};
    }
}
