truncate -s 10 ONE/UP.ZIP
truncate -s 20 THREE/THREE.ZIP
