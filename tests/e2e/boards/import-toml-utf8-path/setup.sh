truncate -s 3000 "files/müsik/tracker.zip"
