orbilexNames([
[1,1,1,"HELLO.ZIP"],
[1,1,2,"ART.ZIP"],
[1,1,3,"PLAIN.ZIP"]
]);
