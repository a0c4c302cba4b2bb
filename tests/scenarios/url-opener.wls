# args: --scene-dir fixtures/scenes/flow
# Headless runs never start a browser: the URL opener records the address and says what it
# would have opened. Only http and https addresses are accepted.
scene SoundCheck
expect url == ""
call World:ConsoleProbe.OpenUrl "https://example.com/privacy?lang=en"
expect url == "https://example.com/privacy?lang=en"
expect log contains "UrlOpener: would open https://example.com/privacy?lang=en"
call World:ConsoleProbe.OpenUrl "file:///etc/passwd"
expect url == "file:///etc/passwd"
expect log contains "UrlOpener: refused to open 'file:///etc/passwd': only http and https addresses are opened"
