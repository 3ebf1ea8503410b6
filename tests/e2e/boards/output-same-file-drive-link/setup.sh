ln -s . LINK
