#pragma once

namespace engine {
class Clock;
class Scenes;
class Stage;
} // namespace engine

namespace platform {
class ActivityIndicator;
class Alerts;
class Browser;
class FacebookClient;
class Camera;
class Folders;
class Http;
class async_http;
class Keychain;
class TwitterClient;
class WebEngine;
class PhotoPicker;
} // namespace platform

namespace shell {

class Account;
class Backend;
class LaunchCover;
class ScreenCatalogue;
class SideMenu;
class SpinAllowance;
class TitleBar;
struct BrandProfile;
struct Fonts;
struct HandOver;
struct Settings;

/// What the screens are handed: the device, the backend, the shared state and display objects.
/// All of it lives for the whole run.
struct Services {
    const Settings& settings;
    const BrandProfile& brand;
    const Fonts& fonts;
    engine::Clock& clock;
    engine::Stage& stage;
    engine::Scenes& scenes;
    platform::Http& http;
    /// Exchanges that may hold the event thread, for the object store.
    platform::async_http& httpHelper;
    platform::Folders& folders;
    platform::Keychain& keychain;
    platform::Browser& browser;
    platform::Alerts& alerts;
    platform::ActivityIndicator& activity;
    platform::WebEngine& webEngine;
    platform::FacebookClient& facebook;
    platform::TwitterClient& twitter;
    platform::PhotoPicker& photoPicker;
    platform::Camera& camera;
    Backend& backend;
    Account& account;
    SpinAllowance& spins;
    HandOver& handOver;
    SideMenu& sideMenu;
    TitleBar& titleBar;
    LaunchCover& cover;
    ScreenCatalogue& catalogue;
};

} // namespace shell
