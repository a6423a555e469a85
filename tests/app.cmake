quillor_add_qtest(tst_UnitTable LIBS quillor_app)

# The real program on a real X server: waits for its window, closes it as a window manager
# would and expects exit code 0.
find_package(X11 REQUIRED)
add_executable(close_window CloseWindow.cpp)
target_link_libraries(close_window PRIVATE X11::X11)
add_executable(startup_listener StartupListener.cpp)
target_link_libraries(startup_listener PRIVATE X11::X11)
# Under a window manager, on a laptop-sized screen at the scales a desktop uses, and on a large
# screen at twice the scale: the window and its title bar lie on the screen.
foreach(run "1366x768;1" "1366x768;1.25" "1920x1080;2")
  list(GET run 0 screen)
  list(GET run 1 scale)
  add_test(NAME real_window_on_xvfb_${screen}_scale_${scale}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/real_window.sh $<TARGET_FILE:Quillor2>
                   $<TARGET_FILE:close_window> $<TARGET_FILE:startup_listener>
                   ${PROJECT_SOURCE_DIR}/resources/${QUILLOR_APP_ID}.desktop ${screen} ${scale})
  set_tests_properties(real_window_on_xvfb_${screen}_scale_${scale} PROPERTIES
                       LABELS "xvfb" TIMEOUT 120)
endforeach()
